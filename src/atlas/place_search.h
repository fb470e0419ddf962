#pragma once
// A town named as people write it, found in the atlas: "Ulm", "Ulm, DE",
// "Paris, Texas", "Springfield, Illinois, US".  The name must be the town's
// whole name (without case and accents); each part after a comma must be its
// region, country or country code.
#include <string>
#include <string_view>
#include <vector>

#include "atlas/atlas.h"

namespace zg {

struct PlaceSearch {
  // The towns of the name, the most populous first; one when the name is clear.
  std::vector<const AtlasPlace*> matches;
  // Without a match: towns whose names hold the name given, the most populous first.
  std::vector<const AtlasPlace*> suggestions;
};

PlaceSearch SearchPlace(const Atlas& atlas, std::string_view text);

// "Paris, Texas, United States of America (24,782 people)": a town as the
// lists of a refused name show it.
std::string PlaceListing(const AtlasPlace& place);

// "Ulm, Baden-Württemberg, DE": a town as the pages name it.
std::string PlaceName(const AtlasPlace& place);

// How many towns a list shows, and suggestions a message offers.
inline constexpr std::size_t LISTED_PLACES = 5;
inline constexpr std::size_t SUGGESTED_PLACES = 3;

}  // namespace zg
