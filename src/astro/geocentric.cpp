#include "astro/geocentric.h"

#include <cmath>

#include "astro/angles.h"

namespace zg {
namespace {

// The law of cosines between the Sun-Earth and Sun-planet sides counts the angle twice.
constexpr double LAW_OF_COSINES_FACTOR = 2;

}  // namespace

void ComputeGeocentric(const Ephemeris& eph, Body& planet) {
  // In a frame turned so that the Sun lies along the first axis, the planet's
  // projection on the ecliptic is the Earth-Sun vector plus the Sun-planet one.
  const double sun = eph.sunLongitude;
  const double r = planet.helioDistance;
  const double cosBeta = std::cos(planet.helioLatitude);
  const double fromSun = (planet.helioLongitude - sun) / DEGREES_PER_RADIAN;
  const double y = r * cosBeta * std::sin(fromSun);
  const double x = r * cosBeta * std::cos(fromSun) + eph.sunDistance;
  double longitude = sun + QuadrantAngle(y / x, y, x);
  if (longitude > FULL_TURN) longitude -= FULL_TURN;
  planet.geoLongitude = longitude;
}

void ComputeGeocentricDistances(Ephemeris& eph) {
  const double sunDistance = eph.sunDistance;
  for (int p = MERCURY; p <= PLUTO; ++p) {
    Body& planet = eph.bodies[p];
    const double r = planet.helioDistance;
    const double fromEarth =
        (planet.helioLongitude - eph.earthHelioLongitude) / DEGREES_PER_RADIAN;
    planet.geoDistance = static_cast<float>(
        std::sqrt(sunDistance * sunDistance + r * r -
                  LAW_OF_COSINES_FACTOR * r * sunDistance * std::cos(planet.helioLatitude) *
                      std::cos(fromEarth)));
  }
}

}  // namespace zg
