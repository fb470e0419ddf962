// The true sky's daily motion is the library's speed: it agrees with the step of
// the library's own longitudes an hour either side, and its sign flags the
// bodies that move backwards.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "astro/daily_motion.h"
#include "sky/swiss_ephemeris.h"
#include "sky/true_sky.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

constexpr const char* SYSTEM_FILES = "/usr/share/libswe/ephe";
constexpr double HOUR = 1.0 / 24;
// The Moon's speed changes most within two hours: about 0.0005 degree a day.
constexpr double SPEED_TOLERANCE = 0.001;
// The library's numbers of the bodies in the program's order, entry 0 unused.
constexpr int LIBRARY_BODY[] = {0,         SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN,
                                SE_URANUS, SE_NEPTUNE, SE_PLUTO, SE_SUN,  SE_MOON};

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

// The speeds come from the library at the instant's Terrestrial Time, found once
// for the ten bodies; they are the bits of its own call from Universal Time, with
// its files and with its analytical theory.
TEST(LibrarySpeed, AreTheBitsOfTheLibrarysCallFromUniversalTime) {
  const TemporaryFolder empty;
  constexpr double INSTANTS[] = {2378496.5, 2440423.34513889, 2451300.0, 2597640.75};
  for (const std::string& folders : {std::string(SYSTEM_FILES), empty.Root()}) {
    const SwissEphemeris ephemeris(folders);
    const int flags = (ephemeris.HasFiles() ? SEFLG_SWIEPH : SEFLG_MOSEPH) | SEFLG_SPEED;
    for (const double instant : INSTANTS) {
      const std::array<double, ZG_SKY_ENTRIES> speeds = ephemeris.SpeedsAt(instant);
      for (int body = MERCURY; body <= MOON; ++body) {
        double position[6] = {};
        char message[AS_MAXCH] = "";
        ASSERT_GE(swe_calc_ut(instant, LIBRARY_BODY[body], flags, position, message), 0) << message;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(speeds[body]),
                  std::bit_cast<std::uint64_t>(position[3]))
            << folders << " at " << instant << ", body " << body;
      }
    }
  }
}

}  // namespace
}  // namespace zg
