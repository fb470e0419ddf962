// The reference itself checked against events whose instants the almanacs give:
// a wrong frame, a missing precession or a Delta T of the wrong sign shows here
// before it can show as an error of the program.
#include "reference_positions.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>

#include "delta_t.h"
#include "longitude_differences.h"

namespace zg {
namespace {

constexpr int MINUTES_PER_HOUR = 60;
constexpr double MINUTES_PER_DAY = 1440.0;
constexpr double SECONDS_PER_DAY = 86400.0;

enum class Scale { UT, TT };

struct Instant {
  int year;
  int month;
  int day;
  int hour;
  int minute;
  double second;
  Scale scale;
};

double JulianDateTt(const Instant& at) {
  double origin = 0;
  double modified = 0;
  eraCal2jd(at.year, at.month, at.day, &origin, &modified);
  const double julianDate = origin + modified +
                            (at.hour * MINUTES_PER_HOUR + at.minute) / MINUTES_PER_DAY +
                            at.second / SECONDS_PER_DAY;
  return at.scale == Scale::TT ? julianDate : TerrestrialTime(julianDate);
}

// Constant of aberration, degrees (20.496 arcseconds).
constexpr double ABERRATION = 20.496 / 3600;

// The almanacs give apparent places; the reference is geometric and without
// nutation.  Apparent = reference + nutation in longitude + the annual
// aberration, which moves a body by -20.5 arcseconds times the cosine of its
// distance from the Sun; the Moon travels with the Earth and keeps only the
// nutation.  Latitude is small enough here to be left out.
double ApparentLongitude(const ReferenceSky& sky, BodyIndex body, double julianDateTt) {
  double nutationInLongitude = 0;
  double nutationInObliquity = 0;
  eraNut06a(julianDateTt, 0, &nutationInLongitude, &nutationInObliquity);
  const double longitude = *sky.longitude[body];
  double apparent = longitude + nutationInLongitude * ERFA_DR2D;
  if (body != MOON) {
    apparent -= ABERRATION * std::cos((*sky.longitude[SUN] - longitude) / ERFA_DR2D);
  }
  return apparent;
}

// An instant at which a body stood at a known angle from the equinox or from the
// Sun; the tolerance is what rounding the instant to the minute allows for the
// body's motion, with the reference's own error.
struct KnownEvent {
  const char* name;
  Instant at;
  BodyIndex body;
  std::optional<BodyIndex> from;  // the Sun, or empty for the equinox
  double angle;                   // degrees, body less from
  double tolerance;               // degrees
};

constexpr double SUN_TOL = 0.002;    // 3 minutes of the Sun's motion
constexpr double PHASE_TOL = 0.008;  // 1 minute of the Moon's, and eraMoon98's error
constexpr double OPPOSITE_TOL = 0.02;
// In the middle of a transit the planet is on the Sun's disc: within its radius
// of the centre.
constexpr double SUN_RADIUS = 0.27;

const KnownEvent KNOWN_EVENTS[] = {
    {"March equinox 2000", {2000, 3, 20, 7, 35, 0, Scale::UT}, SUN, {}, 0, SUN_TOL},
    {"June solstice 2000", {2000, 6, 21, 1, 48, 0, Scale::UT}, SUN, {}, 90, SUN_TOL},
    // Meeus, Astronomical Algorithms, example 27.a.
    {"June solstice 1962", {1962, 6, 21, 21, 25, 8, Scale::TT}, SUN, {}, 90, SUN_TOL},
    // Meeus, example 49.a: the first new moon of 1977.
    {"new moon 1977", {1977, 2, 18, 3, 37, 42, Scale::TT}, MOON, SUN, 0, PHASE_TOL},
    // The new moon of the total solar eclipse, the full moon of the total lunar one.
    {"solar eclipse 1999", {1999, 8, 11, 11, 8, 0, Scale::UT}, MOON, SUN, 0, PHASE_TOL},
    {"lunar eclipse 2000", {2000, 1, 21, 4, 40, 0, Scale::UT}, MOON, SUN, 180, PHASE_TOL},
    {"Mars opposite 2003", {2003, 8, 28, 17, 56, 0, Scale::UT}, MARS, SUN, 180, OPPOSITE_TOL},
    {"Venus transit 2004", {2004, 6, 8, 8, 20, 0, Scale::UT}, VENUS, SUN, 0, SUN_RADIUS},
    {"Mercury transit 1999", {1999, 11, 15, 21, 41, 0, Scale::UT}, MERCURY, SUN, 0, SUN_RADIUS},
};

TEST(ReferencePositions, BodiesStandWhereTheAlmanacsPutThemAtKnownEvents) {
  for (const KnownEvent& event : KNOWN_EVENTS) {
    const double julianDateTt = JulianDateTt(event.at);
    const ReferenceSky sky = ReferenceSkyAt(julianDateTt, LightTime::CORRECTED);
    const double body = ApparentLongitude(sky, event.body, julianDateTt);
    const double from = event.from ? ApparentLongitude(sky, *event.from, julianDateTt) : 0;
    EXPECT_NEAR(WrapDegrees(body - from - event.angle), 0, event.tolerance) << event.name;
  }
}

TEST(ReferencePositions, JupiterPassesSaturnOnTheDayOfTheGreatConjunction) {
  // 2000 May 28: Jupiter behind Saturn at the day's start, ahead at its end.
  const ReferenceSky start = ReferenceSkyAt(TerrestrialTime(2451692.5), LightTime::CORRECTED);
  const ReferenceSky end = ReferenceSkyAt(TerrestrialTime(2451693.5), LightTime::CORRECTED);
  EXPECT_LT(WrapDegrees(*start.longitude[JUPITER] - *start.longitude[SATURN]), 0);
  EXPECT_GT(WrapDegrees(*end.longitude[JUPITER] - *end.longitude[SATURN]), 0);
}

TEST(ReferencePositions, MoonMatchesTheWorkedExampleOfTheLunarTheory) {
  // Meeus, example 47.a: 1992 April 12 at 0 h TT, geometric longitude on the
  // mean equinox of date 133.162655 degrees.  eraMoon98 is that theory, so only
  // the round trip through the ICRS axes parts the two.
  const ReferenceSky sky =
      ReferenceSkyAt(JulianDateTt({1992, 4, 12, 0, 0, 0, Scale::TT}), LightTime::GEOMETRIC);
  ASSERT_TRUE(sky.longitude[MOON]);
  EXPECT_NEAR(*sky.longitude[MOON], 133.162655, 0.0005);
}

TEST(ReferencePositions, EveryBodyButPlutoHasALongitude) {
  const ReferenceSky sky = ReferenceSkyAt(2451545.0, LightTime::CORRECTED);
  for (int b = MERCURY; b <= MOON; ++b) {
    const BodyIndex body = static_cast<BodyIndex>(b);
    EXPECT_EQ(HasReference(body), body != PLUTO) << b;
    ASSERT_EQ(sky.longitude[b].has_value(), body != PLUTO) << b;
    if (sky.longitude[b]) {
      EXPECT_GE(*sky.longitude[b], 0) << b;
      EXPECT_LT(*sky.longitude[b], 360) << b;
    }
  }
  EXPECT_FALSE(sky.longitude[0]);
}

TEST(ReferencePositions, DateOutsideTheEarthModelsSpanIsRefused) {
  // eraEpv00 holds from 1900 to 2100; 1800 must not pass for a measurement.
  EXPECT_THROW(ReferenceSkyAt(2378496.5, LightTime::GEOMETRIC), std::runtime_error);
}

TEST(DeltaT, FollowsTheObservedValues) {
  // Observed TT - UT in seconds at the start of the year, as the almanacs list it.
  const struct {
    double year;
    double seconds;
  } observed[] = {{1900, -2.72}, {1920, 21.16}, {1950, 29.15}, {1975, 45.48}, {2000, 63.83}};
  for (const auto& row : observed) {
    EXPECT_NEAR(DeltaTSeconds(row.year), row.seconds, 0.5) << row.year;
  }
  // TT runs ahead of UT by that many seconds.
  EXPECT_NEAR((TerrestrialTime(2451544.5) - 2451544.5) * SECONDS_PER_DAY, 63.8, 0.5);
}

}  // namespace
}  // namespace zg
