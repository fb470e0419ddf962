#pragma once
// The module's side of the atlas: every town of libgeonames read once into
// memory, since its own query takes a tenth of a second and matches parts of
// names ("Ulm" finds Neu-Ulm), where a birth place wants the town of the name.
#include <string>
#include <vector>

#include "atlas/atlas_module_interface.h"

namespace zg {

struct GeonamesTown {
  std::string name, region, country, countryCode, zone;
  double latitude = 0;
  double longitude = 0;
  unsigned long population = 0;
};

// All the library's towns; throws std::runtime_error when it has none.
std::vector<GeonamesTown> ReadGeonamesTowns();

}  // namespace zg
