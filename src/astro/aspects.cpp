#include "astro/aspects.h"

#include <cmath>

#include "astro/angles.h"

namespace zg {
namespace {
constexpr double ORB = 5;  // degrees either side of an exact line-up

bool IsOpposition(double difference) {
  return difference > HALF_TURN - ORB && difference < HALF_TURN + ORB;
}

bool IsConjunction(double difference) {
  double separation = difference <= HALF_TURN ? difference : FULL_TURN - difference;
  return separation < ORB;
}

// The test is a template's argument, so that it is inlined into the loop over the
// 45 pairs instead of called for each.
template <typename PairTest>
BodyPairs FindPairs(const Ephemeris& ephemeris, PairTest test) {
  BodyPairs pairs;
  for (int i = 1; i < BODY_COUNT; ++i) {
    for (int j = i + 1; j <= BODY_COUNT; ++j) {
      double difference =
          std::fabs(ephemeris.bodies[i].geoLongitude - ephemeris.bodies[j].geoLongitude);
      if (test(difference)) pairs.Add({i, j});
    }
  }
  return pairs;
}

}  // namespace

BodyPairs FindOppositions(const Ephemeris& ephemeris) {
  return FindPairs(ephemeris, [](double difference) { return IsOpposition(difference); });
}

BodyPairs FindConjunctions(const Ephemeris& ephemeris) {
  return FindPairs(ephemeris, [](double difference) { return IsConjunction(difference); });
}

}  // namespace zg
