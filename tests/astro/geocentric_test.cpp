/*
 * Places the Sun and a planet by hand, runs ComputeGeocentric, and compares the resulting
 * longitude and distance with plain vector arithmetic. SunAt fills just the Sun and Earth fields
 * and PlanetAt just the heliocentric position, so no date or orbital elements are involved.
 * Longitudes are in degrees but latitudes in radians, which is why Radians is applied to the
 * former alone.
 */
#include "astro/geocentric.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/sun.h"
#include "support/tolerances.h"

namespace zg {
namespace {

using testing::SINGLE_PRECISION_ARCTANGENT;

double Radians(double degrees) { return degrees / DEGREES_PER_RADIAN; }

Ephemeris SunAt(double longitude, double distance) {
  Ephemeris eph;
  eph.sunLongitude = longitude;
  eph.sunDistance = distance;
  eph.earthHelioLongitude = EarthHelioLongitude(longitude);
  return eph;
}

Body PlanetAt(double longitude, double distance, double latitudeRadians = 0) {
  Body body;
  body.helioLongitude = longitude;
  body.helioDistance = distance;
  body.helioLatitude = latitudeRadians;
  return body;
}

// Sun and planet share longitude 123.25, so the Earth, opposite the Sun, looks along one line
// through both. The latitude of 0.02 must not shift the result, and the equality is exact.
TEST(Geocentric, PlanetBeyondTheSunHasTheSunsLongitude) {
  const Ephemeris eph = SunAt(123.25, 0.99);
  Body planet = PlanetAt(123.25, 5.2, 0.02);
  ComputeGeocentric(eph, planet);
  EXPECT_EQ(planet.geoLongitude, 123.25);
}

TEST(Geocentric, MatchesTheDifferenceOfSunAndPlanetVectors) {
  struct Case {
    double sun, sunDistance, helio, r, latitude;
  };
  const Case cases[] = {
      {10, 0.983, 200, 0.387, 0.05},   // Mercury-like, near inferior conjunction
      {350, 1.0, 40, 0.723, -0.03},    // Venus-like, the result crosses 0
      {100, 1.01, 280.5, 1.52, 0.01},  // Mars near opposition
      {200, 0.99, 110, 5.2, 0.0},      // the Earth-Sun line seen at right angles
      {300, 1.0, 30, 9.5, 0.04},      {180, 1.0, 90, 30.1, -0.02},
      {359.9, 1.0, 0.5, 39.4, 0.3},  // both sides of the 360 seam
  };
  for (const Case& c : cases) {
    const Ephemeris eph = SunAt(c.sun, c.sunDistance);
    Body planet = PlanetAt(c.helio, c.r, c.latitude);
    ComputeGeocentric(eph, planet);
    // The Earth lies opposite the Sun, at distance R from it.
    const double earthX = -c.sunDistance * std::cos(Radians(c.sun));
    const double earthY = -c.sunDistance * std::sin(Radians(c.sun));
    // The factor cos(latitude) projects the distance onto the ecliptic, since the longitude
    // depends on that projection alone.
    const double planetX = c.r * std::cos(c.latitude) * std::cos(Radians(c.helio));
    const double planetY = c.r * std::cos(c.latitude) * std::sin(Radians(c.helio));
    double expected = std::atan2(planetY - earthY, planetX - earthX) * DEGREES_PER_RADIAN;
    // atan2 returns values from -180 to 180 degrees, so a negative one gets a turn: -90 becomes
    // 270.
    if (expected < 0) expected += 360;
    // The quadrant turns are whole degrees while the arctangent goes through the
    // single-precision constant: they agree to a few millionths of a degree.
    EXPECT_NEAR(planet.geoLongitude, expected, SINGLE_PRECISION_ARCTANGENT) << c.helio;
    EXPECT_GE(planet.geoLongitude, 0);
    EXPECT_LE(planet.geoLongitude, 360);
  }
}

TEST(Geocentric, DistanceFromTheEarthIsTheLengthOfTheDifferenceVector) {
  Ephemeris eph = SunAt(75, 1.0167);
  const double helio[] = {10, 80, 150, 200, 255, 300, 330, 359};
  for (int p = MERCURY; p <= PLUTO; ++p) {
    // Distances grow from 0.4 to 25.6 and latitudes from 0.01 to 0.08 radians; p counts from 1
    // while helio counts from 0.
    eph.bodies[p] = PlanetAt(helio[p - 1], 0.4 * p * p, 0.01 * p);
  }
  for (int p = MERCURY; p <= PLUTO; ++p) ComputeGeocentric(eph, eph.bodies[p]);
  for (int p = MERCURY; p <= PLUTO; ++p) {
    const Body& planet = eph.bodies[p];
    const double earthLongitude = Radians(eph.earthHelioLongitude);
    const double cosBeta = std::cos(planet.helioLatitude);
    const double dx = planet.helioDistance * cosBeta * std::cos(Radians(planet.helioLongitude)) -
                      eph.sunDistance * std::cos(earthLongitude);
    const double dy = planet.helioDistance * cosBeta * std::sin(Radians(planet.helioLongitude)) -
                      eph.sunDistance * std::sin(earthLongitude);
    const double dz = planet.helioDistance * std::sin(planet.helioLatitude);
    const double distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    EXPECT_NEAR(planet.geoDistance, distance, distance * 1e-6) << p;
    // Converting to float must change nothing, so the distance has to be held at single precision;
    // the tolerance above scales with the distance and leaves room for that rounding.
    EXPECT_EQ(planet.geoDistance, static_cast<float>(planet.geoDistance));
  }
}

}  // namespace
}  // namespace zg
