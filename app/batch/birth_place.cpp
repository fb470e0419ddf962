/*
 * Turns the place fields of one birth into a place on the checked request, or into one error
 * beside those already gathered. CheckBirthPlace picks the route, coordinates or a town's name,
 * and Town words the failure when the atlas gives no single town. A failure also drops the
 * request, so later checks can still add errors but have nothing to fill.
 */
#include "batch/birth_place.h"

#include <vector>

#include "atlas/coordinates.h"
#include "atlas/place_search.h"
#include "core/english_text.h"
#include "core/shown_value.h"
#include "session/birth_town.h"

namespace zg {
namespace {

constexpr std::string_view COORDINATES_HINT =
    "give its coordinates instead, such as 48.40,9.99 (degrees north and east, south and west "
    "below 0) or 48n24 9e59";

// Joins at most that many listings and counts the rest: 7 places with a limit of 5 give five
// listings and "; and 2 more".
std::string Listed(const std::vector<const AtlasPlace*>& places, std::size_t most) {
  std::vector<std::string> shown;
  for (std::size_t i = 0; i < places.size() && i < most; ++i) {
    shown.push_back(PlaceListing(*places[i]));
  }
  std::string text;
  for (const std::string& one : shown) text += (text.empty() ? "" : "; ") + one;
  if (places.size() > most) text += "; and " + std::to_string(places.size() - most) + " more";
  return text;
}

// The town of the name, or the error that says why there is none.
std::optional<BirthPlace> Town(std::string_view given, const Atlas& atlas, std::string& error) {
  const BirthTown town = FindBirthTown(atlas, given);
  if (town.place) return town.place;
  const PlaceSearch& found = town.found;
  if (found.matches.empty()) {
    error = "no town of this name in the atlas";
    if (!found.suggestions.empty()) {
      error += " (towns whose names hold it: " + Listed(found.suggestions, SUGGESTED_PLACES) + ")";
    }
    error += "; " + std::string(COORDINATES_HINT);
    return std::nullopt;
  }
  // The empty case has returned above, so a first match exists; it serves as the example of how to
  // narrow the name, with its region offered only when it has one.
  const AtlasPlace& first = *found.matches.front();
  error = std::to_string(found.matches.size()) +
          " towns have this name: " + Listed(found.matches, LISTED_PLACES) +
          "; name one with its region or country after a comma, such as \"" + first.name + ", " +
          first.countryCode + "\"" +
          (first.region.empty() ? "" : " or \"" + first.name + ", " + first.region + "\"") +
          ", or give its coordinates";
  return std::nullopt;
}

}  // namespace

void CheckBirthPlace(const PlaceFields& fields, bool skyTakesTime, const Atlas& atlas,
                     CheckedRequest& checked) {
  const std::string_view place = Trimmed(fields.place);
  const std::string_view latitude = Trimmed(fields.latitude);
  const std::string_view longitude = Trimmed(fields.longitude);
  if (place.empty() && latitude.empty() && longitude.empty()) return;
  const std::string what =
      place.empty() ? "latitude and longitude: " : "place " + Quoted(place) + ": ";
  std::string error;
  std::optional<BirthPlace> found;
  // The order matters: the sky is tested first, and a place given beside a latitude or longitude
  // is refused before either is parsed.
  if (!skyTakesTime) {
    error =
        "a place of birth needs --sky true; the classic theory is defined at 0 h UT of the date";
  } else if (!place.empty() && (!latitude.empty() || !longitude.empty())) {
    error = "give the place or its latitude and longitude, not both";
  } else if (place.empty()) {
    const ParsedCoordinates parsed = CoordinatesOf(latitude, longitude);
    if (parsed.coordinates) {
      // Coordinates bring no zone, so CheckBirthTime reads a time without a zone or offset as UT.
      found = BirthPlace{"", parsed.coordinates->latitude, parsed.coordinates->longitude, ""};
    }
    error = parsed.problem;
  } else if (LooksLikeCoordinates(place)) {
    const ParsedCoordinates parsed = ParseCoordinates(place);
    if (parsed.coordinates) {
      found = BirthPlace{"", parsed.coordinates->latitude, parsed.coordinates->longitude, ""};
    }
    error = parsed.problem;
  } else {
    found = Town(place, atlas, error);
  }
  // Success is judged by the place found, not by the error text, which the coordinate branches
  // assign either way.
  if (!found) {
    checked.errors.push_back(what + error);
    checked.request.reset();
  } else if (checked.request) {
    checked.request->birth.place = found;
  }
}

}  // namespace zg
