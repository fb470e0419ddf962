// The true sky's figures at each level the reports ask for: a lower level
// computes the same bits as the data page for what it fills, and leaves the
// rest alone.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "astro/ephemeris.h"
#include "sky/swiss_ephemeris.h"

namespace zg {
namespace {

constexpr const char* SYSTEM_FILES = "/usr/share/libswe/ephe";

// Apollo 11's landing, and a date near each end of the century.
constexpr double INSTANTS[] = {2440423.34513889, 2415385.5, 2451910.75};

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

TEST(FigureLevels, EachLevelFillsItsFiguresWithTheDataPagesBitsAndNothingMore) {
  const SwissEphemeris ephemeris(SYSTEM_FILES);
  ASSERT_TRUE(ephemeris.HasFiles()) << "install swe-basic-data";
  for (double instant : INSTANTS) {
    const ZgSkyFigures all = ephemeris.FiguresAt(instant, ZG_SKY_ORBITS);
    const ZgSkyFigures places = ephemeris.FiguresAt(instant, ZG_SKY_PLACES);
    const ZgSkyFigures helio = ephemeris.FiguresAt(instant, ZG_SKY_HELIOCENTRIC);
    for (int body = MERCURY; body <= MOON; ++body) {
      const ZgBodyFigures& whole = all.bodies[body];
      for (const ZgBodyFigures* part : {&places.bodies[body], &helio.bodies[body]}) {
        EXPECT_TRUE(SameBits(part->geoLongitude, whole.geoLongitude)) << instant << " " << body;
        EXPECT_TRUE(SameBits(part->geoDistance, whole.geoDistance)) << instant << " " << body;
        EXPECT_EQ(part->eccentricity, 0) << body;
        EXPECT_EQ(part->inclination, 0) << body;
      }
      EXPECT_TRUE(SameBits(helio.bodies[body].helioLongitude, whole.helioLongitude)) << body;
      EXPECT_TRUE(SameBits(helio.bodies[body].helioDistance, whole.helioDistance)) << body;
      EXPECT_EQ(places.bodies[body].helioDistance, 0) << body;
    }
    EXPECT_GT(all.bodies[SUN].eccentricity, 0.016);
  }
}

}  // namespace
}  // namespace zg
