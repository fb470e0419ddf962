#pragma once
// Oppositions and conjunctions: pairs of bodies on opposite sides of the Earth, or
// on the same side, within 5 degrees of an exact line-up.
// Reference: the program's own orb of 5 degrees, on the geocentric longitudes.
#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

#include "astro/ephemeris.h"

namespace zg {

// Two different bodies, the lower-numbered one first (BodyIndex order).
struct BodyPair {
  int first = 0;
  int second = 0;
  bool operator==(const BodyPair&) const = default;
};

// The pairs found, at most every pair of the ten bodies, kept without an
// allocation since every report looks for them.
class BodyPairs {
 public:
  static constexpr std::size_t MOST = BODY_COUNT * (BODY_COUNT - 1) / 2;
  BodyPairs() = default;
  BodyPairs(std::initializer_list<BodyPair> pairs) {
    for (const BodyPair& pair : pairs) Add(pair);
  }
  void Add(BodyPair pair) { pairs_[count_++] = pair; }
  const BodyPair* begin() const { return pairs_.data(); }
  const BodyPair* end() const { return pairs_.data() + count_; }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  friend bool operator==(const BodyPairs& a, const BodyPairs& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  std::array<BodyPair, MOST> pairs_{};
  std::size_t count_ = 0;
};

// The pairs whose longitudes differ by more than 175 and less than 185 degrees, in
// the order (1, 2), (1, 3) .. (1, 10), (2, 3) .. (9, 10).
BodyPairs FindOppositions(const Ephemeris& ephemeris);

// The pairs less than 5 degrees apart, measured the short way round (358 and 2
// degrees are 4 apart), in the same order.
BodyPairs FindConjunctions(const Ephemeris& ephemeris);

}  // namespace zg
