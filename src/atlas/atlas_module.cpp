// zenithgram-atlas.so: the offline atlas, loaded only by a run that names a
// place, so that no other run maps libgeonames and GLib.
#include <optional>
#include <stdexcept>
#include <string>

#include "atlas/atlas_module_interface.h"
#include "atlas/geonames_towns.h"
#include "modules/module_failure.h"

namespace {

// A failure the module tells, with its exit status.
class AtlasModuleFailure : public std::runtime_error {
 public:
  AtlasModuleFailure(int status, const std::string& message)
      : std::runtime_error(message), status_(status) {}
  int ExitStatus() const { return status_; }

 private:
  int status_;
};

std::optional<std::vector<zg::GeonamesTown>> towns;

const std::vector<zg::GeonamesTown>& Towns() {
  if (!towns) towns = zg::ReadGeonamesTowns();
  return *towns;
}

int Count(ZgModuleError* error) {
  int count = -1;
  zg::Guarded<AtlasModuleFailure>(error, [&] { count = static_cast<int>(Towns().size()); });
  return count;
}

void Place(int index, ZgAtlasPlace* place, ZgModuleError* error) {
  zg::Guarded<AtlasModuleFailure>(error, [&] {
    const zg::GeonamesTown& town = Towns().at(static_cast<std::size_t>(index));
    *place = {town.name.c_str(),        town.region.c_str(), town.country.c_str(),
              town.countryCode.c_str(), town.zone.c_str(),   town.latitude,
              town.longitude,           town.population};
  });
}

}  // namespace

extern "C" const ZgAtlasModule* zenithgram_atlas_module(void) {
  static const ZgAtlasModule table = {ZG_ATLAS_MODULE_VERSION, Count, Place};
  return &table;
}
