/*
 * Finds towns by comparing folded texts, so case, accents and hyphens don't matter. SearchPlace
 * goes through the whole atlas once, sorting towns into exact matches and names that merely
 * contain the one given, then orders both by population. The results point into the atlas's own
 * list, so the atlas must outlive them.
 */
#include "atlas/place_search.h"

#include <algorithm>

#include "atlas/name_folding.h"

namespace zg {
namespace {

// The text's parts between commas, folded.
std::vector<std::string> FoldedParts(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // "Ulm, DE" gives "ulm" and "de". Even an empty text gives one part, an empty one, so callers
  // may use front() unasked.
  for (std::size_t comma = text.find(','); start <= text.size(); comma = text.find(',', start)) {
    const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
    parts.push_back(FoldedName(text.substr(start, end - start)));
    start = end + 1;
  }
  return parts;
}

bool Qualifies(const AtlasPlace& place, const std::string& qualifier) {
  return qualifier == FoldedName(place.region) || qualifier == FoldedName(place.country) ||
         qualifier == FoldedName(place.countryCode);
}

void ByPopulation(std::vector<const AtlasPlace*>& places) {
  // Towns of equal population keep the atlas's order.
  std::stable_sort(places.begin(), places.end(), [](const AtlasPlace* a, const AtlasPlace* b) {
    return a->population > b->population;
  });
}

// "2,138,551".
std::string Thousands(unsigned long number) {
  std::string digits = std::to_string(number);
  // Works from the right, so an inserted comma never shifts a place still to come: "2138551"
  // becomes "2138,551", then "2,138,551". Three digits or fewer stay as they are.
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

}  // namespace

PlaceSearch SearchPlace(const Atlas& atlas, std::string_view text) {
  const std::vector<std::string> parts = FoldedParts(text);
  PlaceSearch found;
  // An empty name would be found inside every town's name and suggest them all.
  if (parts.front().empty()) return found;
  for (const AtlasPlace& place : atlas.Places()) {
    const std::string name = place.foldedName.empty() ? FoldedName(place.name) : place.foldedName;
    if (name == parts.front()) {
      // A town of the right name that fails a qualifier is dropped altogether; it does not become
      // a suggestion.
      if (std::all_of(parts.begin() + 1, parts.end(),
                      [&](const std::string& part) { return Qualifies(place, part); })) {
        found.matches.push_back(&place);
      }
    } else if (name.find(parts.front()) != std::string::npos) {
      found.suggestions.push_back(&place);
    }
  }
  ByPopulation(found.matches);
  ByPopulation(found.suggestions);
  if (!found.matches.empty()) found.suggestions.clear();
  // Cut only after sorting, so the most populous suggestions are the ones kept.
  if (found.suggestions.size() > SUGGESTED_PLACES) found.suggestions.resize(SUGGESTED_PLACES);
  return found;
}

std::string PlaceListing(const AtlasPlace& place) {
  std::string listing = place.name;
  if (!place.region.empty()) listing += ", " + place.region;
  return listing + ", " + place.country + " (" + Thousands(place.population) + " people)";
}

std::string PlaceName(const AtlasPlace& place) {
  std::string name = place.name;
  if (!place.region.empty()) name += ", " + place.region;
  return name + ", " + place.countryCode;
}

}  // namespace zg
