#pragma once
// An atlas of a few towns, enough for the cases a town's name makes: one of its
// name, one whose name holds another's, two of one name in two countries, two in
// one country, one with an accent.
#include <vector>

#include "atlas/atlas.h"

namespace zg::testing {

class SmallAtlas : public Atlas {
 public:
  const std::vector<AtlasPlace>& Places() const override { return places_; }

 private:
  std::vector<AtlasPlace> places_ = {
      {"Ulm", "Baden-W\xC3\xBCrttemberg", "Germany", "DE", "Europe/Berlin", 48.39841, 9.99155,
       120451, ""},
      {"Neu-Ulm", "Bavaria", "Germany", "DE", "Europe/Berlin", 48.39279, 10.01112, 51389, ""},
      {"Paris", "Texas", "United States of America", "US", "America/Chicago", 33.66, -95.55, 24782,
       ""},
      {"Paris", "\xC3\x8Ele-de-France Region", "France", "FR", "Europe/Paris", 48.85341, 2.3488,
       2138551, ""},
      {"Z\xC3\xBCrich", "Zurich", "Switzerland", "CH", "Europe/Zurich", 47.36667, 8.55, 341730, ""},
      {"Springfield", "Illinois", "United States of America", "US", "America/Chicago", 39.8, -89.64,
       116565, ""},
      {"Springfield", "Missouri", "United States of America", "US", "America/Chicago", 37.21,
       -93.29, 166810, ""},
  };
};

}  // namespace zg::testing
