#include "astro/moon.h"

#include <gtest/gtest.h>

#include "astro/julian_day.h"
#include "astro/sun.h"

namespace zg {
namespace {

Ephemeris MoonOn(float year, float month, float day) {
  Ephemeris eph;
  ComputeJulianDay(BirthData{year, month, day, ""}, eph);
  ComputeSun(eph);
  ComputeMoon(eph);
  return eph;
}

TEST(Moon, NegativeSumFoldsIntoPiscesOnFirstMarch1903) {
  const Ephemeris eph = MoonOn(1903, 3, 1);
  EXPECT_LT(eph.moonMeanLongitude, 3);
  EXPECT_GT(eph.moonLongitude, 357);
  EXPECT_LT(eph.moonLongitude, 358);
}

TEST(Moon, SumAboveOneTurnFoldsIntoAriesOnSeventhJanuary1900) {
  const Ephemeris eph = MoonOn(1900, 1, 7);
  EXPECT_GT(eph.moonMeanLongitude, 350);
  EXPECT_GT(eph.moonLongitude, 0);
  EXPECT_LT(eph.moonLongitude, 1);
}

TEST(MoonPhaseAngle, NewAndFullMoonAtExactCoincidences) {
  struct Case {
    double sun, moon;
    float expected;
  };
  const Case cases[] = {
      {123.456, 123.456, 180},  // new moon
      {0.1, 0.1, 180},
      {100.25, 280.25, 360},  // full moon with the Sun below 180: not folded to 0
      {280.25, 100.25, 0},    // full moon with the Sun above 180
      {10, 100, 270},         // first quarter
      {100, 10, 90},          // last quarter
      {350, 5, 195},          // the sum runs past one turn
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MoonPhaseAngle(c.sun, c.moon), c.expected) << c.sun << " " << c.moon;
  }
}

TEST(MoonPhaseAngle, FoldsTheRoundedSum) {
  // 180 - 0 + 180.0000001 is above 360 in double but rounds to 360 in single
  // precision; the fold sees 360 and leaves it, so the angle is not a tiny 1e-7.
  EXPECT_EQ(MoonPhaseAngle(0, 180.0000001), 360.0f);
}

// The elongation of the Moon from the Sun crosses a phase at a time found by
// interpolating between two midnights.
double CrossingHour(float year, float month, float day, double phase) {
  const Ephemeris before = MoonOn(year, month, day);
  const Ephemeris after = MoonOn(year, month, day + 1);
  double first = before.moonPhaseAngle - phase;
  double second = after.moonPhaseAngle - phase;
  if (first > 180) first -= 360;
  if (second > 180) second -= 360;
  if (first < -180) first += 360;
  if (second < -180) second += 360;
  return 24 * first / (first - second);
}

TEST(Moon, PhasesCrossAtKnownNewAndFullMoons) {
  // The phase angle is 180 at new moon and 360 (or 0) at full moon.  The thirteen
  // terms keep the Moon within a few tenths of a degree, about half an hour of its
  // motion relative to the Sun.
  struct Case {
    const char* event;
    float year, month, day;
    double phase;
    double hourUt;
  };
  const Case cases[] = {
      {"new moon 2000-01-06 18:14", 2000, 1, 6, 180, 18.23},
      {"new moon 1999-08-11 11:08 (total solar eclipse)", 1999, 8, 11, 180, 11.13},
      {"new moon 2000-12-25 17:22 (solar eclipse)", 2000, 12, 25, 180, 17.37},
      {"full moon 2000-01-21 04:40 (total lunar eclipse)", 2000, 1, 21, 360, 4.67},
      {"full moon 2000-07-16 13:55 (total lunar eclipse)", 2000, 7, 16, 360, 13.92},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(CrossingHour(c.year, c.month, c.day, c.phase), c.hourUt, 1.0) << c.event;
  }
}

TEST(Moon, DistancesComeFromTheParallax) {
  const Ephemeris eph = MoonOn(1969, 7, 20);
  // Between perigee and apogee: 356 000 to 407 000 km.
  EXPECT_GT(eph.moonDistanceFromEarth, 356000 / 149600000.0);
  EXPECT_LT(eph.moonDistanceFromEarth, 407000 / 149600000.0);
  EXPECT_NEAR(eph.moonParallax, 6378.14 / (eph.moonDistanceFromEarth * 149600000.0), 1e-6);
  EXPECT_NEAR(eph.moonHelioDistance, eph.sunDistance, eph.moonDistanceFromEarth * 1.0001);
}

}  // namespace
}  // namespace zg
