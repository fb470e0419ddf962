#include "astro/sun.h"

#include <gtest/gtest.h>

#include "astro/julian_day.h"

namespace zg {
namespace {

Ephemeris SunOn(float year, float month, float day) {
  Ephemeris eph;
  ComputeJulianDay(BirthData{year, month, day, ""}, eph);
  ComputeSun(eph);
  return eph;
}

TEST(Sun, TwentySecondMarchFoldsIntoAriesEveryYear) {
  for (int year = 1900; year <= 2000; ++year) {
    const Ephemeris eph = SunOn(static_cast<float>(year), 3, 22);
    // L + C runs past 360 and one fold brings it just above 0.
    EXPECT_GT(eph.sunMeanLongitude + eph.sunEquationOfCentre, 360) << year;
    EXPECT_GT(eph.sunLongitude, 0) << year;
    EXPECT_LT(eph.sunLongitude, 2) << year;
    EXPECT_EQ(eph.earthHelioLongitude, eph.sunLongitude + 180) << year;
  }
}

TEST(Sun, EarthStandsOppositeAndAtThreeSixtyForASunAtOneEighty) {
  EXPECT_EQ(EarthHelioLongitude(180), 360);
  EXPECT_EQ(EarthHelioLongitude(0), 180);
  EXPECT_EQ(EarthHelioLongitude(360), 180);
  EXPECT_EQ(EarthHelioLongitude(180.5), 0.5);
}

TEST(Sun, MatchesEquinoxesAndSolsticesOf2000) {
  // Equinox 2000 March 20 07:35 UT and solstice June 21 01:48 UT; at 0 h the Sun
  // is short of 0 and 90 by its motion in those hours.  The mean theory gives the
  // geometric longitude, within a few hundredths of a degree of the apparent one.
  struct Case {
    float month, day;
    double expected;
  };
  const Case cases[] = {
      {3, 20, 359.69},
      {6, 21, 89.93},
      {9, 22, 179.28},   // equinox September 22 17:28 UT
      {12, 21, 269.42},  // solstice December 21 13:37 UT
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(SunOn(2000, c.month, c.day).sunLongitude, c.expected, 0.05)
        << c.month << "-" << c.day;
  }
}

TEST(Sun, DistanceIsNearestInJanuaryAndFarthestInJuly) {
  const Ephemeris perihelion = SunOn(1990, 1, 4);
  const Ephemeris aphelion = SunOn(1990, 7, 5);
  EXPECT_NEAR(perihelion.sunDistance, 0.98329, 0.0002);
  EXPECT_NEAR(aphelion.sunDistance, 1.01671, 0.0002);
  EXPECT_EQ(perihelion.sunDistanceFromEarth, static_cast<float>(perihelion.sunDistance));
}

TEST(Sun, TrueAnomalyIsNotReduced) {
  // Early January the mean anomaly is near 359 and the equation of the centre
  // adds a little: the sum stays above 360.
  const Ephemeris eph = SunOn(1950, 1, 2);
  EXPECT_GT(eph.sunMeanAnomaly, 357);
  EXPECT_EQ(eph.sunTrueAnomaly, eph.sunMeanAnomaly + eph.sunEquationOfCentre);
}

}  // namespace
}  // namespace zg
