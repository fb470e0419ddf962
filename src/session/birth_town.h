#pragma once
// A town of the atlas as the place of a birth: what the search for its name
// found, and the place of the one town when the name is clear.
#include <optional>
#include <string_view>

#include "astro/birth_data.h"
#include "atlas/place_search.h"

namespace zg {

struct BirthTown {
  PlaceSearch found;
  // The one town's, named in ASCII as the pages print it; nothing when the name
  // found no town or several.
  std::optional<BirthPlace> place;
};

// Throws DeviceFailure when the atlas cannot be read.
BirthTown FindBirthTown(const Atlas& atlas, std::string_view name);

}  // namespace zg
