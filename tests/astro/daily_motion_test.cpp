// The classic daily motion: the step the short way round a turn, and a
// retrograde flag that changes on the days Mercury's stations fall on.
#include "astro/daily_motion.h"

#include <gtest/gtest.h>

#include <vector>

#include "astro/positions.h"

namespace zg {
namespace {

TEST(DailyMotionTest, AStepGoesTheShortWayRound) {
  struct Case {
    double from, to, step;
  };
  const std::vector<Case> cases = {
      {10, 12, 2}, {12, 10, -2}, {359, 1, 2}, {1, 359, -2}, {0, 180, 180}, {180, 0, 180},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(LongitudeStep(c.from, c.to), c.step) << c.from;
}

Ephemeris WithMotion(float year, float month, float day) {
  const BirthData birth{year, month, day, ""};
  Ephemeris eph = ComputePositions(birth);
  AddClassicDailyMotion(birth, eph);
  return eph;
}

// Mercury's stations in 1999 as the Swiss Ephemeris gives them at 0 h UT: the
// last day of one direction and the first of the other.
TEST(DailyMotionTest, MercurysFlagChangesAtItsStationsIn1999) {
  struct Station {
    float month, lastDay, firstDay;
    bool retrogradeAfter;
  };
  const std::vector<Station> stations = {
      {3, 10, 11, true}, {4, 2, 3, false}, {7, 12, 13, true},
      {8, 6, 7, false},  {11, 5, 6, true}, {11, 25, 26, false},
  };
  for (const Station& s : stations) {
    EXPECT_EQ(IsRetrograde(WithMotion(1999, s.month, s.lastDay).bodies[MERCURY]),
              !s.retrogradeAfter)
        << s.month << "-" << s.lastDay;
    EXPECT_EQ(IsRetrograde(WithMotion(1999, s.month, s.firstDay).bodies[MERCURY]),
              s.retrogradeAfter)
        << s.month << "-" << s.firstDay;
  }
}

// The days either side of the first and the last date, and of a month's end,
// are the engine's too: the Moon keeps its 12 to 15 degrees a day and the Sun
// its degree, also where a longitude passes 0 Aries.
TEST(DailyMotionTest, TheMotionHoldsAcrossMonthsYearsAndZeroAries) {
  struct Date {
    float year, month, day;
  };
  const std::vector<Date> dates = {{1900, 1, 1}, {2000, 12, 31}, {1999, 2, 28}, {1977, 3, 21}};
  for (const Date& d : dates) {
    const Ephemeris eph = WithMotion(d.year, d.month, d.day);
    EXPECT_GT(eph.bodies[MOON].dailyMotion, 11.5) << d.year << "-" << d.month;
    EXPECT_LT(eph.bodies[MOON].dailyMotion, 15.5) << d.year << "-" << d.month;
    EXPECT_NEAR(eph.bodies[SUN].dailyMotion, 1.0, 0.025) << d.year << "-" << d.month;
    EXPECT_FALSE(IsRetrograde(eph.bodies[SUN]));
  }
}

}  // namespace
}  // namespace zg
