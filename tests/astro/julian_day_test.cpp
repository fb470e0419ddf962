/*
 * Turns calendar dates into Julian days through ComputeJulianDay and checks them against known
 * values, across month and year ends, and as a time argument in centuries. The day comparisons are
 * exact because a date at 0 h gives a number ending in .5, which a double holds without rounding.
 */
#include "astro/julian_day.h"

#include <gtest/gtest.h>

namespace zg {
namespace {

double JulianDayOf(float year, float month, float day) {
  Ephemeris eph;
  ComputeJulianDay(BirthData{year, month, day, ""}, eph);
  return eph.julianDay;
}

TEST(JulianDay, KnownDates) {
  struct Case {
    float year, month, day;
    double julianDay;
  };
  const Case cases[] = {
      {1900, 1, 1, 2415020.5},  // half a day after the epoch 1900 January 0.5
      {1900, 2, 28, 2415078.5}, {1900, 3, 1, 2415079.5},
      {1957, 10, 4, 2436115.5},                             // launch of Sputnik 1
      {1960, 9, 23, 2437200.5},                             // the epoch of Pluto's uniform motion
      {2000, 1, 1, 2451544.5},                              // J2000 is 2451545.0, noon of this day
      {2000, 2, 29, 2451603.5},                             // 2000 is a leap year
      {2000, 3, 1, 2451604.5},  {2000, 12, 31, 2451909.5},  // the last date entry accepts
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JulianDayOf(c.year, c.month, c.day), c.julianDay)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

// In 1900, a common year although divisible by 4, both dates give 2415079.5; in 1904 the 29th is a
// day of its own.
TEST(JulianDay, TwentyNinthFebruaryOfACommonYearIsFirstMarch) {
  for (float year : {1900.0f, 1901.0f, 1955.0f, 1999.0f}) {
    EXPECT_EQ(JulianDayOf(year, 2, 29), JulianDayOf(year, 3, 1)) << year;
  }
  EXPECT_EQ(JulianDayOf(1904, 2, 29) + 1, JulianDayOf(1904, 3, 1));
}

TEST(JulianDay, TimeArgumentRunsFromTheEpochInJulianCenturies) {
  Ephemeris first;
  ComputeJulianDay(BirthData{1900, 1, 1, ""}, first);
  // The epoch is 2415020.0, so 0 h of 1 January 1900 is already half a day past it.
  EXPECT_EQ(first.julianCenturies, 0.5 / 36525);

  Ephemeris last;
  ComputeJulianDay(BirthData{2000, 12, 31, ""}, last);
  // 36889.5 days over 36525 gives about 1.00998, so T runs slightly past 1 by the end of 2000.
  EXPECT_EQ(last.julianCenturies, (2451909.5 - 2415020.0) / 36525);
  EXPECT_GT(last.julianCenturies, 1.0);
  EXPECT_LT(last.julianCenturies, 1.011);
}

TEST(JulianDay, ConsecutiveDaysDifferByOneAcrossMonthAndYearEnds) {
  struct Pair {
    float y1, m1, d1, y2, m2, d2;
  };
  const Pair pairs[] = {
      {1949, 12, 31, 1950, 1, 1},
      {1900, 2, 28, 1900, 3, 1},
      {1996, 2, 29, 1996, 3, 1},
      {1970, 4, 30, 1970, 5, 1},
  };
  for (const Pair& p : pairs) {
    EXPECT_EQ(JulianDayOf(p.y2, p.m2, p.d2) - JulianDayOf(p.y1, p.m1, p.d1), 1.0) << p.y1;
  }
}

}  // namespace
}  // namespace zg
