// The true sky's daily motion is the library's speed: it agrees with the step of
// the library's own longitudes an hour either side, and its sign flags the
// bodies that move backwards.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/daily_motion.h"
#include "sky/swiss_ephemeris.h"
#include "sky/true_sky.h"

namespace zg {
namespace {

constexpr const char* SYSTEM_FILES = "/usr/share/libswe/ephe";
constexpr double HOUR = 1.0 / 24;
// The Moon's speed changes most within two hours: about 0.0005 degree a day.
constexpr double SPEED_TOLERANCE = 0.001;

TEST(LibrarySpeed, IsTheStepOfTheLibrarysOwnLongitudes) {
  const SwissEphemeris ephemeris(SYSTEM_FILES);
  // Mars and Pluto move backwards at noon on 1 May 1999, the others forwards.
  const double julianDay = 2451300.0;
  const std::array<double, ZG_SKY_ENTRIES> speeds = ephemeris.SpeedsAt(julianDay);
  const ZgSkyFigures before = ephemeris.FiguresAt(julianDay - HOUR);
  const ZgSkyFigures after = ephemeris.FiguresAt(julianDay + HOUR);
  for (int body = MERCURY; body <= MOON; ++body) {
    const double step =
        LongitudeStep(before.bodies[body].geoLongitude, after.bodies[body].geoLongitude) /
        (2 * HOUR);
    EXPECT_NEAR(speeds[body], step, SPEED_TOLERANCE) << body;
    Body moving;
    moving.dailyMotion = speeds[body];
    EXPECT_EQ(IsRetrograde(moving), body == MARS || body == PLUTO) << body;
  }
}

}  // namespace
}  // namespace zg
