#include "astro/geocentric.h"

#include <cmath>

#include "astro/angles.h"

namespace zg {
namespace {

// The longitude: in a frame turned so that the Sun lies along the first axis, the
// planet's projection on the ecliptic is the Earth-Sun vector plus the Sun-planet one.
double GeocentricLongitude(const Ephemeris& eph, const Body& planet, double cosBeta) {
  const double sun = eph.sunLongitude;
  const double r = planet.helioDistance;
  const double fromSun = (planet.helioLongitude - sun) / DEGREES_PER_RADIAN;
  const double y = r * cosBeta * std::sin(fromSun);
  const double x = r * cosBeta * std::cos(fromSun) + eph.sunDistance;
  double longitude = sun + QuadrantAngle(y / x, y, x);
  if (longitude > FULL_TURN) longitude -= FULL_TURN;
  return longitude;
}

// The distance: the law of cosines between the Sun-Earth and the Sun-planet sides,
// d^2 = R^2 + r^2 - 2 R r cos(angle).
float GeocentricDistance(const Ephemeris& eph, const Body& planet, double cosBeta) {
  const double sunDistance = eph.sunDistance;
  const double r = planet.helioDistance;
  const double fromEarth = (planet.helioLongitude - eph.earthHelioLongitude) / DEGREES_PER_RADIAN;
  return static_cast<float>(std::sqrt(sunDistance * sunDistance + r * r -
                                      2 * r * sunDistance * cosBeta * std::cos(fromEarth)));
}

}  // namespace

void ComputeGeocentric(const Ephemeris& eph, Body& planet) {
  // Both projections onto the ecliptic take the cosine of the latitude: found once.
  const double cosBeta = std::cos(planet.helioLatitude);
  planet.geoLongitude = GeocentricLongitude(eph, planet, cosBeta);
  planet.geoDistance = GeocentricDistance(eph, planet, cosBeta);
}

}  // namespace zg
