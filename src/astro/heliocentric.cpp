#include "astro/heliocentric.h"

#include <cmath>

#include "astro/angles.h"

namespace zg {
namespace {

// The true and the eccentric anomaly are related through their half angles.
constexpr double HALF_ANGLE_RATIO = 2;

// True anomaly from the eccentric anomaly (radians): tan(nu/2) = sqrt((1+e)/(1-e)) tan(E/2).
double TrueAnomaly(double eccentricAnomalyRadians, double e) {
  // The factor of the eccentricity is written first so that its division and
  // square root run while the tangent is computed, not after it.
  const double factor = std::sqrt((1 + e) / (1 - e));
  const double halfE = eccentricAnomalyRadians / HALF_ANGLE_RATIO;
  const double tanHalfNu = std::tan(halfE) * factor;
  const double nu = HALF_ANGLE_RATIO * std::atan(tanHalfNu) * DEGREES_PER_RADIAN;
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

// One step of Kepler's equation in degrees: E = M + e * DEGREES_PER_RADIAN * sin E.
double KeplerStep(double meanAnomaly, double eccentricity, double anomaly) {
  return meanAnomaly + eccentricity * DEGREES_PER_RADIAN * std::sin(anomaly / DEGREES_PER_RADIAN);
}

// True anomaly, radius vector and argument of latitude, once the eccentric anomaly
// is known; it is converted to radians once for both of its uses.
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
    anomaly = KeplerStep(meanAnomaly, eccentricity, anomaly);
  }
  return anomaly;
}

void ComputeHeliocentric(std::span<Body> planets) {
  for (Body& body : planets) body.eccentricAnomaly = body.meanAnomaly;
  for (int i = 0; i < KEPLER_ITERATIONS; ++i) {
    for (Body& body : planets) {
      body.eccentricAnomaly =
          KeplerStep(body.meanAnomaly, body.eccentricity, body.eccentricAnomaly);
    }
  }
  // Each step runs for every planet before the next, so that the processor finds
  // independent calls side by side instead of one planet's chain of them.
  for (Body& body : planets) PlaceInOrbitalPlane(body);
  for (Body& body : planets) PlaceInEcliptic(body);
}

}  // namespace zg
