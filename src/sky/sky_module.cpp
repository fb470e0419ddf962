// zenithgram-sky.so: the true sky, `--sky true`, loaded only by a run that asks
// for it, so that no other run maps the Swiss Ephemeris.
#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <string_view>

#include "backends/printing/module/module_error.h"
#include "devices/device_failure.h"
#include "sky/sky_module_interface.h"
#include "sky/swiss_ephemeris.h"

namespace {

// The library keeps one state for the process, so the module has one ephemeris.
std::unique_ptr<zg::SwissEphemeris> ephemeris;

// Every exception stops here and becomes the table's error.
template <typename Call>
void Guarded(ZgModuleError* error, Call call) noexcept {
  zg::SetModuleError(error, 0, "");
  try {
    call();
  } catch (const std::exception& failure) {
    zg::SetModuleError(error, zg::EXIT_DEVICE_FAILURE, failure.what());
  } catch (...) {
    zg::SetModuleError(error, zg::EXIT_DEVICE_FAILURE, "internal error in the sky module");
  }
}

int Open(const char* ephemerisPath, ZgModuleError* error) {
  int found = -1;
  Guarded(error, [&] {
    ephemeris = std::make_unique<zg::SwissEphemeris>(ephemerisPath);
    found = ephemeris->HasFiles() ? 1 : 0;
  });
  return found;
}

void Positions(double julianDayUt, ZgSkyFigures* figures, ZgModuleError* error) {
  Guarded(error, [&] {
    if (!ephemeris) throw std::logic_error("the sky module was not opened");
    *figures = ephemeris->FiguresAt(julianDayUt);
  });
}

}  // namespace

extern "C" const ZgSkyModule* zenithgram_sky_module(void) {
  static const ZgSkyModule table = {ZG_SKY_MODULE_VERSION, Open, Positions};
  return &table;
}
