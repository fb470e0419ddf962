// The true sky at instants the almanacs give: the Sun at the equinoxes and
// solstices, the Moon at the new and full moons of eclipses.  The instants are
// given to the minute in UT, so the tolerance is what half a minute of the
// body's motion allows: 0.001 degree for the Sun, 0.008 for the Moon less the Sun.
#include <gtest/gtest.h>

#include <cmath>

#include "sky/swiss_ephemeris.h"
#include "sky/true_sky.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

constexpr const char* SYSTEM_FILES = "/usr/share/libswe/ephe";
constexpr double SUN_TOLERANCE = 0.001;
constexpr double PHASE_TOLERANCE = 0.008;

double Wrapped(double degrees) { return std::remainder(degrees, 360.0); }

BirthData At(int year, int month, int day, int hour, int minute) {
  BirthData birth{static_cast<float>(year), static_cast<float>(month), static_cast<float>(day), ""};
  birth.time = BirthTime{hour * 60 + minute, 0, "", ""};
  return birth;
}

struct KnownEvent {
  const char* name;
  BirthData at;
  bool moon;     // the Moon's angle from the Sun, or else the Sun's longitude
  double angle;  // degrees
};

const KnownEvent KNOWN_EVENTS[] = {
    {"March equinox 1999", At(1999, 3, 21, 1, 46), false, 0},
    {"June solstice 1999", At(1999, 6, 21, 19, 49), false, 90},
    {"September equinox 1999", At(1999, 9, 23, 11, 31), false, 180},
    {"December solstice 1999", At(1999, 12, 22, 7, 44), false, 270},
    {"March equinox 2000", At(2000, 3, 20, 7, 35), false, 0},
    {"June solstice 2000", At(2000, 6, 21, 1, 48), false, 90},
    {"September equinox 2000", At(2000, 9, 22, 17, 27), false, 180},
    {"December solstice 2000", At(2000, 12, 21, 13, 37), false, 270},
    // The new moon of the total solar eclipse, the full moon of the total lunar one.
    {"solar eclipse 1999", At(1999, 8, 11, 11, 8), true, 0},
    {"lunar eclipse 2000", At(2000, 1, 21, 4, 40), true, 180},
};

double Measured(const SwissEphemeris& ephemeris, const KnownEvent& event) {
  const ZgSkyFigures sky = ephemeris.FiguresAt(JulianDayOfBirth(event.at));
  const double sun = sky.bodies[SUN].geoLongitude;
  return event.moon ? sky.bodies[MOON].geoLongitude - sun : sun;
}

TEST(TrueSky, BodiesStandWhereTheAlmanacsPutThemAtKnownEvents) {
  const SwissEphemeris ephemeris(SYSTEM_FILES);
  ASSERT_TRUE(ephemeris.HasFiles()) << "install swe-basic-data";
  for (const KnownEvent& event : KNOWN_EVENTS) {
    EXPECT_NEAR(Wrapped(Measured(ephemeris, event) - event.angle), 0,
                event.moon ? PHASE_TOLERANCE : SUN_TOLERANCE)
        << event.name;
  }
}

// Without its files the library computes from its analytical theory, which the
// program must be told of; its places stay within a few arcseconds of the files'.
TEST(TrueSky, WithoutItsFilesTheLibraryUsesItsAnalyticalTheory) {
  const TemporaryFolder empty;
  const double julianDay = JulianDayOfBirth(At(1969, 7, 20, 20, 17));
  const ZgSkyFigures analytical = SwissEphemeris(empty.Root()).FiguresAt(julianDay);
  EXPECT_FALSE(SwissEphemeris(empty.Root()).HasFiles());
  const SwissEphemeris withFiles(SYSTEM_FILES);
  const ZgSkyFigures files = withFiles.FiguresAt(julianDay);
  for (int body = MERCURY; body <= MOON; ++body) {
    EXPECT_NEAR(Wrapped(analytical.bodies[body].geoLongitude - files.bodies[body].geoLongitude), 0,
                0.002)
        << body;
  }
}

// The instant of a time given on a clock: its offset moves it, across midnight too.
TEST(TrueSky, TheDayNumberCarriesTheFractionOfTheDay) {
  BirthData birth{1969, 7, 20, ""};
  EXPECT_DOUBLE_EQ(JulianDayOfBirth(birth), 2440422.5);
  birth.time = BirthTime{21 * 60 + 17, 3600, "", ""};
  EXPECT_NEAR(JulianDayOfBirth(birth), 2440422.5 + (20 * 60 + 17) / 1440.0, 1e-9);
  birth.time = BirthTime{1 * 60, 5 * 3600, "", ""};
  EXPECT_NEAR(JulianDayOfBirth(birth), 2440422.5 - 4.0 / 24, 1e-9);
}

}  // namespace
}  // namespace zg
