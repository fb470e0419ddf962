/*
 * Places bodies at chosen longitudes and compares the complete lists of oppositions and
 * conjunctions. An opposition is less than 5 degrees from 180 and a conjunction less than 5
 * degrees apart, measured across 0 where needed. Because whole lists are compared, a stray pair
 * among the other bodies fails a case too, so those are parked out of reach.
 */
#include "astro/aspects.h"

#include <gtest/gtest.h>

#include "support/body_longitudes.h"

namespace zg {
namespace {

using testing::EphemerisAt;

// Eight bodies at 35, 46 .. 112 degrees are no pair among themselves nor with the
// two bodies a case places elsewhere.
Ephemeris TwoBodiesAt(int first, double firstLongitude, int second, double secondLongitude) {
  std::array<double, BODY_COUNT + 1> longitudes{};
  double spare = 35;
  for (int b = 1; b <= BODY_COUNT; ++b) {
    longitudes[b] = spare;
    // A placed body uses up no step, so the other eight end at 35 + 7 * 11 = 112, still 6 degrees
    // from the nearest longitude placed here, 118.
    if (b != first && b != second) spare += 11;
  }
  longitudes[first] = firstLongitude;
  longitudes[second] = secondLongitude;
  return EphemerisAt(longitudes);
}

struct PairCase {
  const char* what;
  int first;
  double firstLongitude;
  int second;
  double secondLongitude;
  bool opposition;
  bool conjunction;
};

// The first body must have the lower number, since the expected pair is built in that order.
constexpr PairCase PAIR_CASES[] = {
    {"exact opposition", SUN, 10, MOON, 190, true, false},
    {"opposition the other way", MERCURY, 200, MARS, 20, true, false},
    {"just inside 175", VENUS, 0, JUPITER, 175.001, true, false},
    {"exactly 175", VENUS, 0, JUPITER, 175, false, false},
    {"just inside 185", VENUS, 0, JUPITER, 184.999, true, false},
    {"exactly 185", VENUS, 0, JUPITER, 185, false, false},
    {"exactly 5 apart", SATURN, 0, PLUTO, 5, false, false},
    {"just under 5 apart", SATURN, 0, PLUTO, 4.999, false, true},
    {"across 0 degrees, 4 apart", URANUS, 358, NEPTUNE, 2, false, true},
    {"across 0 degrees, 5 apart", URANUS, 357, NEPTUNE, 2, false, false},
    {"same longitude", MARS, 300, MOON, 300, false, true},
    {"neither", MERCURY, 10, VENUS, 150, false, false},
};

TEST(Aspects, LimitsAreStrict) {
  for (const PairCase& c : PAIR_CASES) {
    Ephemeris ephemeris = TwoBodiesAt(c.first, c.firstLongitude, c.second, c.secondLongitude);
    const BodyPairs expected = {{c.first, c.second}};
    EXPECT_EQ(FindOppositions(ephemeris), c.opposition ? expected : BodyPairs{}) << c.what;
    EXPECT_EQ(FindConjunctions(ephemeris), c.conjunction ? expected : BodyPairs{}) << c.what;
  }
}

TEST(Aspects, PairsComeInBodyOrderWithTheLowerNumberFirst) {
  // Venus at 120.5 and the Sun at 118: Venus (body 2) is named before the Sun.
  Ephemeris ephemeris = TwoBodiesAt(SUN, 118, VENUS, 120.5);
  EXPECT_EQ(FindConjunctions(ephemeris), (BodyPairs{{VENUS, SUN}}));

  // Mercury 10, Venus 190, Sun 12, Moon 191: four oppositions, two conjunctions.
  ephemeris = EphemerisAt({0, 10, 190, 35, 46, 57, 68, 79, 90, 12, 191});
  // The separations are 180, 181, 178 and 179 degrees; the pairs are sorted by first body, then by
  // second.
  EXPECT_EQ(FindOppositions(ephemeris),
            (BodyPairs{{MERCURY, VENUS}, {MERCURY, MOON}, {VENUS, SUN}, {SUN, MOON}}));
  EXPECT_EQ(FindConjunctions(ephemeris), (BodyPairs{{MERCURY, SUN}, {VENUS, MOON}}));
}

}  // namespace
}  // namespace zg
