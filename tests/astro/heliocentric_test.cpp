#include "astro/heliocentric.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "support/tolerances.h"

namespace zg {
namespace {

using testing::DOUBLE_ROUNDING;

// The two orbit identities, in astronomical units, after a few trigonometric calls.
constexpr double ORBIT_IDENTITY = 1e-6;

double Radians(double degrees) { return degrees / DEGREES_PER_RADIAN; }

Body Orbit(double meanAnomaly, double eccentricity, double node = 0, double inclination = 0,
           double meanLongitude = -1) {
  Body body;
  body.meanAnomaly = meanAnomaly;
  body.eccentricity = eccentricity;
  body.semiMajorAxis = 2;
  body.ascendingNode = node;
  body.inclination = inclination;
  // By default the perihelion lies on the node, so that u is the true anomaly.
  body.meanLongitude = meanLongitude < 0 ? meanAnomaly + node : meanLongitude;
  return body;
}

TEST(Kepler, SixIterationsSolveTheEquationForLowEccentricities) {
  for (double e : {0.0068, 0.0484, 0.0933, 0.2056}) {
    for (double m = 5; m < 360; m += 35) {
      const double anomaly = SolveKepler(m, e);
      const double residual = anomaly - e * DEGREES_PER_RADIAN * std::sin(Radians(anomaly)) - m;
      EXPECT_NEAR(residual, 0, 1e-3) << e << " " << m;
    }
  }
}

TEST(Kepler, PlutoStopsShortOfConvergenceAfterSixIterations) {
  const double e = 0.250236;
  const double m = 150;
  double converged = m;
  for (int i = 0; i < 100; ++i) {
    converged = m + e * DEGREES_PER_RADIAN * std::sin(Radians(converged));
  }
  const double sixth = SolveKepler(m, e);
  // Still off in the fourth or fifth decimal of a degree: the sixth value is used.
  EXPECT_GT(std::abs(sixth - converged), 1e-5);
  EXPECT_LT(std::abs(sixth - converged), 1e-2);
}

TEST(Heliocentric, OrbitGeometryHoldsInEveryQuadrant) {
  // r cos nu = a (cos E - e) and r sin nu = a sqrt(1 - e^2) sin E tie the true
  // anomaly, including its quadrant, to the eccentric anomaly.
  for (double e : {0.0463, 0.250236}) {
    for (double m : {0.5, 60.0, 135.0, 179.0, 181.0, 250.0, 300.0, 359.5}) {
      Body body = Orbit(m, e);
      ComputeHeliocentric(body);
      const double nu = Radians(body.trueAnomaly);
      const double bigE = Radians(body.eccentricAnomaly);
      const double a = body.semiMajorAxis;
      EXPECT_GE(body.trueAnomaly, 0);
      EXPECT_LT(body.trueAnomaly, 360);
      EXPECT_NEAR(body.helioDistance * std::cos(nu), a * (std::cos(bigE) - e), ORBIT_IDENTITY) << m;
      EXPECT_NEAR(body.helioDistance * std::sin(nu), a * std::sqrt(1 - e * e) * std::sin(bigE),
                  ORBIT_IDENTITY)
          << m;
    }
  }
}

TEST(Heliocentric, SecondHalfOfTheOrbitGivesTrueAnomalyAbove180) {
  Body body = Orbit(270, 0.1);
  ComputeHeliocentric(body);
  EXPECT_GT(body.eccentricAnomaly, 180);
  EXPECT_GT(body.trueAnomaly, 180);
  EXPECT_LT(body.trueAnomaly, 360);
}

TEST(Heliocentric, ZeroArgumentOfLatitudeGivesTheNode) {
  Body body = Orbit(0, 0.1, 47.5, 7.0, 47.5);
  ComputeHeliocentric(body);
  EXPECT_EQ(body.argumentOfLatitude, 0);
  EXPECT_EQ(body.helioLongitude, 47.5);
  EXPECT_EQ(body.helioLatitude, 0);
  EXPECT_EQ(body.helioDistance, 2 * (1 - 0.1));
}

TEST(Heliocentric, InclinedOrbitMatchesTheRotatedVector) {
  // Independent check: rotate the orbital position by the inclination about the
  // line of nodes and read off longitude and latitude.
  const double node = 109.88562;
  const double inclination = 17.1699;
  for (double m = 10; m < 360; m += 50) {
    Body body = Orbit(m, 0.25, node, inclination, m + node + 30);
    ComputeHeliocentric(body);
    const double u = Radians(body.argumentOfLatitude);
    const double i = Radians(inclination);
    const double x = std::cos(u);
    const double y = std::sin(u) * std::cos(i);
    const double z = std::sin(u) * std::sin(i);
    double longitude = node + std::atan2(y, x) * DEGREES_PER_RADIAN;
    if (longitude < 0) longitude += 360;
    if (longitude >= 360) longitude -= 360;
    EXPECT_NEAR(body.helioLongitude, longitude, 1e-4) << m;
    EXPECT_NEAR(body.helioLatitude, std::asin(z), DOUBLE_ROUNDING) << m;
    EXPECT_GE(body.helioLongitude, 0);
    EXPECT_LE(body.helioLongitude, 360);
  }
}

}  // namespace
}  // namespace zg
