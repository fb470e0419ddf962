/*
 * Looks a typed name up in the atlas and fills in a birth place only for a single match; several
 * matches stay in found for the caller's message.
 */
#include "session/birth_town.h"

#include "atlas/name_folding.h"
#include "devices/device_failure.h"

namespace zg {

BirthTown FindBirthTown(const Atlas& atlas, std::string_view name) {
  BirthTown town;
  try {
    town.found = SearchPlace(atlas, name);
  } catch (const AtlasFailure& failure) {
    throw DeviceFailure(failure.ExitStatus(), failure.what());
  }
  if (town.found.matches.size() == 1) {
    const AtlasPlace& one = *town.found.matches.front();
    town.place = BirthPlace{BaseLetters(PlaceName(one)), one.latitude, one.longitude, one.zone};
  }
  return town;
}

}  // namespace zg
