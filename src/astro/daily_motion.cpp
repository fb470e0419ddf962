#include "astro/daily_motion.h"

#include "astro/angles.h"
#include "astro/positions.h"

namespace zg {

double LongitudeStep(double from, double to) {
  double step = to - from;
  if (step > HALF_TURN) step -= FULL_TURN;
  if (step <= -HALF_TURN) step += FULL_TURN;
  return step;
}

void AddClassicDailyMotion(const BirthData& birth, Ephemeris& eph) {
  // The engine counts the day linearly into the Julian day, so the days either
  // side need no calendar of their own, also across a month's or a year's end.
  BirthData before = birth;
  BirthData after = birth;
  before.day -= 1;
  after.day += 1;
  const Ephemeris earlier = ComputePositions(before);
  const Ephemeris later = ComputePositions(after);
  constexpr double DAYS_BETWEEN = 2;
  for (int index = 1; index <= BODY_COUNT; ++index) {
    eph.bodies[index].dailyMotion =
        LongitudeStep(earlier.bodies[index].geoLongitude, later.bodies[index].geoLongitude) /
        DAYS_BETWEEN;
  }
}

}  // namespace zg
