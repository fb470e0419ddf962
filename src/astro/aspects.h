#pragma once
// Oppositions and conjunctions: pairs of bodies on opposite sides of the Earth, or
// on the same side, within 5 degrees of an exact line-up.
// Reference: the program's own orb of 5 degrees, on the geocentric longitudes.
#include <vector>

#include "astro/ephemeris.h"

namespace zg {

// Two different bodies, the lower-numbered one first (BodyIndex order).
struct BodyPair {
  int first = 0;
  int second = 0;
  bool operator==(const BodyPair&) const = default;
};

// The pairs whose longitudes differ by more than 175 and less than 185 degrees, in
// the order (1, 2), (1, 3) .. (1, 10), (2, 3) .. (9, 10).
std::vector<BodyPair> FindOppositions(const Ephemeris& ephemeris);

// The pairs less than 5 degrees apart, measured the short way round (358 and 2
// degrees are 4 apart), in the same order.
std::vector<BodyPair> FindConjunctions(const Ephemeris& ephemeris);

}  // namespace zg
