#pragma once
// A place of birth as text: `--place` and the place column (a town of the atlas
// or coordinates), or the latitude and longitude columns.
#include <string_view>

#include "atlas/atlas.h"
#include "batch/birth_arguments.h"

namespace zg {

struct PlaceFields {
  std::string_view place;
  std::string_view latitude;
  std::string_view longitude;
};

// Adds the place to a checked request, or its error ("place "Paris": ...").  A
// town's name that several towns have is refused with the most populous of them
// and how to choose; a name the atlas lacks says so, with the towns whose names
// hold it and the form of coordinates.  A place with a sky that takes none is
// an error.  Throws DeviceFailure (status 1) when the atlas is missing.
void CheckBirthPlace(const PlaceFields& fields, bool skyTakesTime, const Atlas& atlas,
                     CheckedRequest& checked);

}  // namespace zg
