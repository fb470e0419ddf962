// zenithgram-sky.so: the true sky, `--sky true`, loaded only by a run that asks
// for it, so that no other run maps the Swiss Ephemeris.
#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "devices/device_failure.h"
#include "modules/module_failure.h"
#include "sky/sky_module_interface.h"
#include "sky/swiss_ephemeris.h"

namespace {

// The library keeps one state for the process, so the module has one ephemeris.
std::unique_ptr<zg::SwissEphemeris> ephemeris;

// The library's failures are the sky's, told as the library words them.
template <typename Call>
void GuardedSkyCall(ZgModuleError* error, Call call) noexcept {
  zg::GuardedLibraryCall<zg::DeviceFailure>(error, zg::EXIT_DEVICE_FAILURE, call);
}

// The name into a record field, cut short (never in practice) to its room.
template <std::size_t SIZE>
void CopyName(const std::string& name, char (&field)[SIZE]) {
  const std::size_t size = std::min(name.size(), SIZE - 1);
  std::memcpy(field, name.data(), size);
  field[size] = '\0';
}

int Open(const char* ephemerisPath, ZgSkyFiles* files, ZgModuleError* error) {
  int found = -1;
  GuardedSkyCall(error, [&] {
    ephemeris = std::make_unique<zg::SwissEphemeris>(ephemerisPath);
    CopyName(ephemeris->PlanetsFile(), files->planets);
    CopyName(ephemeris->MoonFile(), files->moon);
    found = ephemeris->HasFiles() ? 1 : 0;
  });
  return found;
}

void Positions(double julianDayUt, int level, ZgSkyFigures* figures, ZgModuleError* error) {
  GuardedSkyCall(error, [&] {
    if (!ephemeris) throw std::logic_error("the sky module was not opened");
    *figures = ephemeris->FiguresAt(julianDayUt, level);
  });
}

void Speeds(double julianDayUt, double speeds[ZG_SKY_ENTRIES], ZgModuleError* error) {
  GuardedSkyCall(error, [&] {
    if (!ephemeris) throw std::logic_error("the sky module was not opened");
    const std::array<double, ZG_SKY_ENTRIES> found = ephemeris->SpeedsAt(julianDayUt);
    std::copy(found.begin(), found.end(), speeds);
  });
}

void Houses(double julianDayUt, double latitude, double longitude, int system,
            ZgHouseFigures* houses, ZgModuleError* error) {
  GuardedSkyCall(error, [&] {
    if (!ephemeris) throw std::logic_error("the sky module was not opened");
    *houses = ephemeris->HousesAt(julianDayUt, latitude, longitude, system);
  });
}

void EndThreadUse() { zg::SwissEphemeris::EndUseOnThisThread(); }

}  // namespace

extern "C" const ZgSkyModule* zenithgram_sky_module(void) {
  static const ZgSkyModule table = {ZG_SKY_MODULE_VERSION, Open, Positions, Speeds, Houses,
                                    EndThreadUse};
  return &table;
}
