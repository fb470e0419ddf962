#include "astro/sun.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/polynomial.h"

namespace zg {
namespace {

// Mean elements of the Sun's apparent orbit, degrees, from 1900 January 0.5.
// Reference: Newcomb's theory of the Sun, Meeus, Astronomical Formulae for Calculators.
constexpr Polynomial SUN_MEAN_LONGITUDE = {279.69668, 36000.76892, 0.0003025, 0};
constexpr Polynomial SUN_MEAN_ANOMALY = {358.47583, 35999.04975, -0.00015, -0.0000033};
constexpr Polynomial EARTH_ECCENTRICITY = {0.01675104, -0.0000418, -0.000000126, 0};

// Amplitudes of the equation of the centre, degrees, for the sines of M, 2M, 3M.
constexpr Polynomial CENTRE_FIRST_HARMONIC = {1.91946, -0.004789, -0.000014, 0};
constexpr Polynomial CENTRE_SECOND_HARMONIC = {0.020094, -0.0001, 0, 0};
constexpr double CENTRE_THIRD_HARMONIC = 0.000293;

// The orbit's semi-major axis, astronomical units.
constexpr double SUN_SEMI_MAJOR_AXIS = 1.0000002;

double SineOfDegrees(double degrees) { return std::sin(degrees / DEGREES_PER_RADIAN); }

// The equation of the centre: how far the true Sun runs ahead of the mean Sun.
double EquationOfCentre(double meanAnomaly, double t) {
  return EvaluatePolynomial(CENTRE_FIRST_HARMONIC, t) * SineOfDegrees(meanAnomaly) +
         EvaluatePolynomial(CENTRE_SECOND_HARMONIC, t) * SineOfDegrees(2 * meanAnomaly) +
         CENTRE_THIRD_HARMONIC * SineOfDegrees(3 * meanAnomaly);
}

}  // namespace

double EarthHelioLongitude(double sunLongitude) {
  // The Earth stands opposite the Sun; a Sun at exactly 180 puts it at 360, not 0.
  return sunLongitude > HALF_TURN ? sunLongitude - HALF_TURN : sunLongitude + HALF_TURN;
}

void ComputeSun(Ephemeris& eph) {
  const double t = eph.julianCenturies;
  eph.sunMeanLongitude = ReduceAngle(EvaluatePolynomial(SUN_MEAN_LONGITUDE, t));
  eph.sunMeanAnomaly = ReduceAngle(EvaluatePolynomial(SUN_MEAN_ANOMALY, t));
  const double e = EvaluatePolynomial(EARTH_ECCENTRICITY, t);
  eph.earthEccentricity = e;
  eph.sunEquationOfCentre = EquationOfCentre(eph.sunMeanAnomaly, t);
  eph.sunLongitude = FoldAngle(eph.sunMeanLongitude + eph.sunEquationOfCentre);
  eph.sunTrueAnomaly = eph.sunMeanAnomaly + eph.sunEquationOfCentre;
  eph.sunDistance = SUN_SEMI_MAJOR_AXIS * (1 - e * e) /
                    (1 + e * std::cos(eph.sunTrueAnomaly / DEGREES_PER_RADIAN));
  eph.earthHelioLongitude = EarthHelioLongitude(eph.sunLongitude);
  eph.sunDistanceFromEarth = static_cast<float>(eph.sunDistance);
}

}  // namespace zg
