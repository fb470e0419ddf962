#include "astro/heliocentric.h"

#include <cmath>

#include "astro/angles.h"

namespace zg {
namespace {

// True anomaly from the eccentric anomaly (radians): tan(nu/2) = sqrt((1+e)/(1-e)) tan(E/2).
double TrueAnomaly(double eccentricAnomalyRadians, double e) {
  const double halfE = eccentricAnomalyRadians / 2;
  const double tanHalfNu = std::tan(halfE) * std::sqrt((1 + e) / (1 - e));
  const double nu = 2 * std::atan(tanHalfNu) * DEGREES_PER_RADIAN;
  return FoldAngle(nu);
}

// Longitude in the ecliptic of a point at argument of latitude u on an orbit of
// inclination i: the node plus the direction whose tangent is tan u cos i.
double HelioLongitude(double node, double sinU, double cosU, double cosI) {
  // The numerator that decides the quadrant is a single-precision value; the
  // quotient is formed from the unrounded product.
  const float numerator = static_cast<float>(sinU * cosI);
  const double quotient = sinU * cosI / cosU;
  double longitude = node + QuadrantAngle(quotient, numerator, cosU);
  if (longitude > FULL_TURN) longitude -= FULL_TURN;
  return longitude;
}

// Latitude above the ecliptic, radians: arcsin of sin i sin u, by way of arctan.
double HelioLatitude(double sinU, double sinI) {
  const double s = sinI * sinU;
  return std::atan(s / std::sqrt(1 - s * s));
}

// True anomaly, radius vector and argument of latitude, once the eccentric anomaly
// is known.
void PlaceInOrbitalPlane(Body& body) {
  const double e = body.eccentricity;
  const double eccentricAnomalyRadians = body.eccentricAnomaly / DEGREES_PER_RADIAN;
  body.trueAnomaly = TrueAnomaly(eccentricAnomalyRadians, e);
  body.helioDistance = body.semiMajorAxis * (1 - e * std::cos(eccentricAnomalyRadians));
  body.argumentOfLatitude =
      body.trueAnomaly + body.meanLongitude - body.meanAnomaly - body.ascendingNode;
}

// Heliocentric longitude and latitude from the argument of latitude.
void PlaceInEcliptic(Body& body) {
  const double u = body.argumentOfLatitude / DEGREES_PER_RADIAN;
  const double i = body.inclination / DEGREES_PER_RADIAN;
  const double sinU = std::sin(u);
  const double cosU = std::cos(u);
  body.helioLongitude = HelioLongitude(body.ascendingNode, sinU, cosU, std::cos(i));
  body.helioLatitude = HelioLatitude(sinU, std::sin(i));
}

}  // namespace

double SolveKepler(double meanAnomaly, double eccentricity) {
  double anomaly = meanAnomaly;
  for (int i = 0; i < KEPLER_ITERATIONS; ++i) {
    anomaly =
        meanAnomaly + eccentricity * DEGREES_PER_RADIAN * std::sin(anomaly / DEGREES_PER_RADIAN);
  }
  return anomaly;
}

void ComputeHeliocentric(Body& planet) {
  planet.eccentricAnomaly = SolveKepler(planet.meanAnomaly, planet.eccentricity);
  PlaceInOrbitalPlane(planet);
  PlaceInEcliptic(planet);
}

}  // namespace zg
