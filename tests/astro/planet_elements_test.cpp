/*
 * Computes orbital elements for chosen dates and compares them with table values, with formulas
 * written out again, and with each other. The usual path is DateOf, then ElementsOf, which passes
 * the date and a great inequality to ComputePlanetElements; the shorter ElementsOf derives that
 * inequality from the date, while the longer one lets a test supply its own. Several checks are
 * exact, so their expected expressions must keep their order of operations: regrouping a sum can
 * change its last bits.
 */
#include "astro/planet_elements.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/julian_day.h"
#include "support/tolerances.h"

namespace zg {
namespace {

using testing::DOUBLE_ROUNDING;

// Two ways to the same value that differ only in the last bits of a double.
constexpr double LAST_BITS = 1e-12;

Ephemeris DateOf(float year, float month, float day) {
  Ephemeris eph;
  ComputeJulianDay(BirthData{year, month, day, ""}, eph);
  return eph;
}

Body ElementsOf(BodyIndex planet, const Ephemeris& eph, const GreatInequality& inequality) {
  Body body;
  ComputePlanetElements(planet, eph, inequality, body);
  return body;
}

Body ElementsOf(BodyIndex planet, const Ephemeris& eph) {
  return ElementsOf(planet, eph, ComputeGreatInequality(eph.julianCenturies));
}

// Some 22180 days before the reference day the motion is -88.26 degrees, which puts the longitude
// near 93.38. Subtracting 224.16024 leaves about -130.78, and the added turn brings the anomaly to
// about 229.22.
TEST(PlutoElements, FirstJanuary1900NeedsOneTurnAddedToTheAnomaly) {
  const Ephemeris eph = DateOf(1900, 1, 1);
  const double uniformMotion = 360 * (eph.julianDay - 2437200.5) / (365.25 * 247.686);
  EXPECT_NEAR(uniformMotion, -88, 0.5);
  const Body pluto = ElementsOf(PLUTO, eph);
  EXPECT_NEAR(pluto.meanLongitude, 93.5, 0.5);
  EXPECT_LT(pluto.meanLongitude - 224.16024, 0);
  EXPECT_EQ(pluto.meanAnomaly, pluto.meanLongitude - 224.16024 + 360);
}

TEST(PlutoElements, AtTheEpochOfItsMotionTheLongitudeIsTheTableValue) {
  const Ephemeris eph = DateOf(1960, 9, 23);
  const Body pluto = ElementsOf(PLUTO, eph);
  // The motion term is zero on this day. ReduceAngle divides and multiplies by 360 and so may
  // alter the last bits, hence an exact check against the reduced value and a near one against the
  // constant.
  EXPECT_EQ(pluto.meanLongitude, ReduceAngle(181.64632));
  EXPECT_NEAR(pluto.meanLongitude, 181.64632, LAST_BITS);
  EXPECT_EQ(pluto.meanAnomaly, ReduceAngle(181.64632) - 224.16024 + 360);
  EXPECT_EQ(pluto.eccentricity, 0.250236);
  EXPECT_EQ(pluto.semiMajorAxis, 39.43871);
}

TEST(NeptuneElements, AnomalyAlwaysNeedsATurnAdded) {
  for (int year = 1900; year <= 2000; year += 4) {
    const Ephemeris eph = DateOf(static_cast<float>(year), 6, 1);
    const Body neptune = ElementsOf(NEPTUNE, eph);
    const double raw = neptune.meanLongitude - neptune.ascendingNode - 276.045975 -
                       0.3256394 * eph.julianCenturies;
    EXPECT_LT(raw, 0) << year;
    EXPECT_EQ(neptune.meanAnomaly, raw + 360) << year;
  }
}

TEST(PlanetElements, OnlyJupiterAndSaturnTakeTheGreatInequality) {
  const Ephemeris eph = DateOf(1950, 6, 15);
  // Zero corrections give the baseline. Each of the other two disturbs one planet, so a correction
  // applied to the wrong planet breaks one of the comparisons.
  const GreatInequality none{};
  GreatInequality jupiterOnly{};
  jupiterOnly.jupiter = {0.5, 0.25};
  GreatInequality saturnOnly{};
  saturnOnly.saturn = {-0.75, 0.125};
  for (BodyIndex planet : {MERCURY, VENUS, MARS, JUPITER, SATURN, URANUS, NEPTUNE, PLUTO}) {
    const Body plain = ElementsOf(planet, eph, none);
    const Body withJupiter = ElementsOf(planet, eph, jupiterOnly);
    const Body withSaturn = ElementsOf(planet, eph, saturnOnly);
    // Both sides are bools: the values must differ for the named planet and be exactly equal for
    // the other seven.
    EXPECT_EQ(withJupiter.meanLongitude != plain.meanLongitude, planet == JUPITER) << planet;
    EXPECT_EQ(withJupiter.meanAnomaly != plain.meanAnomaly, planet == JUPITER) << planet;
    EXPECT_EQ(withSaturn.meanLongitude != plain.meanLongitude, planet == SATURN) << planet;
    EXPECT_EQ(withSaturn.meanAnomaly != plain.meanAnomaly, planet == SATURN) << planet;
    EXPECT_EQ(withJupiter.eccentricity, plain.eccentricity);
    EXPECT_EQ(withSaturn.inclination, plain.inclination);
    EXPECT_EQ(withSaturn.ascendingNode, plain.ascendingNode);
  }
}

TEST(PlanetElements, AnomalyCorrectionDividesByThePlanetsEccentricity) {
  const Ephemeris eph = DateOf(1950, 6, 15);
  GreatInequality inequality{};
  inequality.jupiter = {0.5, 0.01};
  inequality.saturn = {0.25, 0.02};
  const Body jupiter = ElementsOf(JUPITER, eph, inequality);
  const Body jupiterPlain = ElementsOf(JUPITER, eph, GreatInequality{});
  const Body saturn = ElementsOf(SATURN, eph, inequality);
  const Body saturnPlain = ElementsOf(SATURN, eph, GreatInequality{});
  // Plain subtraction works only while the mean longitude does not wrap past 360 between the two
  // runs; another date could need the difference folded.
  EXPECT_NEAR(jupiter.meanLongitude - jupiterPlain.meanLongitude, 0.5, DOUBLE_ROUNDING);
  // The anomaly moves with the longitude and is then reduced by the second value over the
  // eccentricity: near e = 0.048, 0.5 - 0.01 / 0.048 is about 0.29.
  EXPECT_NEAR(jupiter.meanAnomaly - jupiterPlain.meanAnomaly, 0.5 - 0.01 / jupiter.eccentricity,
              DOUBLE_ROUNDING);
  EXPECT_NEAR(saturn.meanLongitude - saturnPlain.meanLongitude, 0.25, DOUBLE_ROUNDING);
  EXPECT_NEAR(saturn.meanAnomaly - saturnPlain.meanAnomaly, 0.25 - 0.02 / saturn.eccentricity,
              DOUBLE_ROUNDING);
}

TEST(GreatInequality, StaysWithinItsAmplitudes) {
  for (double t = 0; t <= 1.01; t += 0.01) {
    const GreatInequality g = ComputeGreatInequality(t);
    // No sine or cosine exceeds 1, so the sum of the amplitudes is a ceiling: about 0.421 for
    // Jupiter and 1.221 for Saturn.
    EXPECT_LT(std::abs(g.jupiter.longitude), 0.331 + 0.064 * 0.31 + 0.034 + 0.036) << t;
    EXPECT_LT(std::abs(g.saturn.longitude), 0.814 + 0.161 * 0.31 + 0.149 + 0.041 + 0.081 + 0.086)
        << t;
  }
  // At T = 0 (v = 0.1) the arguments are the table's constants alone.
  const double s = (5 * 265.9165 - 2 * 237.47555) / double{DEGREES_PER_RADIAN};
  // The cosine coefficient 0.0064 is 0.064 times v = 0.1.
  EXPECT_NEAR(ComputeGreatInequality(0).jupiter.longitude,
              0.331 * std::sin(s) - 0.0064 * std::cos(s) -
                  0.034 * std::cos((265.9165 - 237.47555) / DEGREES_PER_RADIAN) *
                      std::sin(265.9165 / DEGREES_PER_RADIAN) -
                  0.036 * std::sin((265.9165 - 237.47555) / DEGREES_PER_RADIAN) *
                      std::cos(265.9165 / DEGREES_PER_RADIAN),
              LAST_BITS);
}

TEST(PlanetElements, MeanElementsOfJ2000MatchTheTextbook) {
  // Near 2000 January 1.5 the mean longitudes of date are (Meeus, Astronomical
  // Algorithms, table 31.A, degrees): Mercury 252.25, Venus 181.98, Mars 355.43,
  // Jupiter 34.35, Saturn 50.08, Uranus 314.06, Neptune 304.35.  The great
  // inequality moves Jupiter and Saturn by up to a degree, and the older elements
  // of Uranus and Neptune stand up to a degree apart from the modern ones.
  Ephemeris eph;
  // DateOf would give 2451544.5 for this day, so noon is set directly. Both time fields are
  // filled, and T comes to 36525 / 36525, exactly 1.
  eph.julianDay = 2451545.0;
  eph.julianCenturies = (eph.julianDay - 2415020.0) / 36525;
  struct Case {
    BodyIndex planet;
    double longitude;
    double tolerance;
  };
  const Case cases[] = {
      {MERCURY, 252.25, 0.02}, {VENUS, 181.98, 0.02}, {MARS, 355.43, 0.02},   {JUPITER, 34.35, 1.0},
      {SATURN, 50.08, 1.0},    {URANUS, 314.06, 1.0}, {NEPTUNE, 304.35, 1.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ElementsOf(c.planet, eph).meanLongitude, c.longitude, c.tolerance) << c.planet;
  }
}

}  // namespace
}  // namespace zg
