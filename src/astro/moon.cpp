#include "astro/moon.h"

#include <array>
#include <cmath>

#include "astro/angles.h"
#include "astro/polynomial.h"

namespace zg {
namespace {

// Mean elements of the Moon, degrees, from 1900 January 0.5, cut to their linear terms.
// Reference: Brown's lunar theory, Meeus, Astronomical Formulae for Calculators.
constexpr Polynomial MOON_MEAN_LONGITUDE = {270.434164, 481267.8831, 0, 0};
constexpr Polynomial MOON_MEAN_ANOMALY = {296.104608, 477198.8491, 0, 0};
constexpr Polynomial MOON_ELONGATION = {350.737486, 445267.1142, 0, 0};
constexpr Polynomial MOON_ARGUMENT_OF_LATITUDE = {11.250889, 483202.0251, 0, 0};
// Weakens the terms that contain the Sun's anomaly as the Earth's orbit grows rounder.
constexpr Polynomial ECCENTRICITY_FACTOR = {1, -0.002495, -0.00000752, 0};

// A periodic term: coefficient times the sine (or cosine) of a combination of the
// elongation D, the Sun's true anomaly nu, the Moon's mean anomaly M' and the
// argument of latitude F.  The combination is summed in the order D, nu, M', F,
// which is the order in which the arguments are written ("2D - nu - M'").
struct MoonTerm {
  double coefficient;  // degrees
  double d;
  double nu;
  double mPrime;
  double f;
  bool timesEccentricity;  // the term carries the Sun's anomaly
};

// The thirteen largest terms of the Moon's longitude, degrees; the Sun's true
// anomaly nu stands where the book has its mean anomaly, as the program always had it.
// Reference: the first 13 terms of Meeus, Astronomical Formulae for Calculators (Brown).
constexpr std::array<MoonTerm, 13> LONGITUDE_TERMS = {{
    {+6.28875, 0, 0, 1, 0, false},    // M'  (equation of the centre)
    {+1.274018, 2, 0, -1, 0, false},  // 2D - M'  (evection)
    {+0.658309, 2, 0, 0, 0, false},   // 2D  (variation)
    {+0.213616, 0, 0, 2, 0, false},   // 2M'
    {-0.185596, 0, 1, 0, 0, true},    // nu  (annual equation)
    {-0.114336, 0, 0, 0, 2, false},   // 2F  (reduction to the ecliptic)
    {+0.058793, 2, 0, -2, 0, false},  // 2D - 2M'
    {+0.057212, 2, -1, -1, 0, true},  // 2D - nu - M'
    {+0.05332, 2, 0, 1, 0, false},    // 2D + M'
    {+0.045874, 2, -1, 0, 0, true},   // 2D - nu
    {+0.041024, 0, -1, 1, 0, true},   // M' - nu
    {-0.034718, 1, 0, 0, 0, false},   // D  (parallactic inequality)
    {-0.030465, 0, 1, 1, 0, true},    // nu + M'
}};

// The Moon's horizontal parallax, degrees: a mean value and four cosine terms.
// Reference: the largest parallax terms of the same book.
constexpr double MEAN_PARALLAX = 0.950724;
constexpr std::array<MoonTerm, 4> PARALLAX_TERMS = {{
    {0.051818, 0, 0, 1, 0, false},   // cos M'
    {0.009531, 2, 0, -1, 0, false},  // cos (2D - M')
    {0.007843, 2, 0, 0, 0, false},   // cos 2D
    {0.002824, 0, 0, 2, 0, false},   // cos 2M'
}};

// Reference: the IAU (1976) Earth radius; the astronomical unit rounded to 1,000 km.
constexpr double EARTH_EQUATORIAL_RADIUS_KM = 6378.14;
constexpr double KM_PER_ASTRONOMICAL_UNIT = 149600000;
// The phase angle counts from the full moon: a Moon at the Sun stands at 180.
constexpr double PHASE_AT_NEW_MOON = 180;

struct MoonArguments {
  double d;
  double nu;
  double mPrime;
  double f;
};

// The term's argument, degrees, summed in its fixed order D, nu, M', F.
double TermArgument(const MoonTerm& term, const MoonArguments& a) {
  return term.d * a.d + term.nu * a.nu + term.mPrime * a.mPrime + term.f * a.f;
}

double TermRadians(const MoonTerm& term, const MoonArguments& a) {
  return TermArgument(term, a) / DEGREES_PER_RADIAN;
}

double LongitudeTerm(const MoonTerm& term, double sine, float eccentricityFactor) {
  if (term.timesEccentricity) return term.coefficient * eccentricityFactor * sine;
  return term.coefficient * sine;
}

// The longitude, degrees: the mean longitude plus the thirteen terms, added in
// the table's order.
double LongitudeSum(const MoonArguments& a, double meanLongitude, float eccentricityFactor) {
  double longitude = meanLongitude;
  for (const MoonTerm& term : LONGITUDE_TERMS) {
    longitude += LongitudeTerm(term, std::sin(TermRadians(term, a)), eccentricityFactor);
  }
  return longitude;
}

// The horizontal parallax, degrees: the mean value plus the four cosine terms.
double ParallaxSum(const MoonArguments& a) {
  double parallax = MEAN_PARALLAX;
  for (const MoonTerm& term : PARALLAX_TERMS) {
    parallax += term.coefficient * std::cos(TermRadians(term, a));
  }
  return parallax;
}

}  // namespace

float MoonPhaseAngle(double sunLongitude, double moonLongitude) {
  // A single-precision value: the fold works on the rounded sum, and is rounded again.
  const float phase = static_cast<float>(PHASE_AT_NEW_MOON - sunLongitude + moonLongitude);
  return static_cast<float>(FoldAngle(phase));
}

void ComputeMoon(Ephemeris& eph) {
  const double t = eph.julianCenturies;
  eph.moonMeanLongitude = ReduceAngle(EvaluatePolynomial(MOON_MEAN_LONGITUDE, t));
  eph.moonMeanAnomaly = ReduceAngle(EvaluatePolynomial(MOON_MEAN_ANOMALY, t));
  eph.moonElongation = ReduceAngle(EvaluatePolynomial(MOON_ELONGATION, t));
  eph.moonEccentricityFactor = static_cast<float>(EvaluatePolynomial(ECCENTRICITY_FACTOR, t));
  eph.moonArgumentOfLatitude = static_cast<float>(EvaluatePolynomial(MOON_ARGUMENT_OF_LATITUDE, t));

  const MoonArguments arguments = {eph.moonElongation, eph.sunTrueAnomaly, eph.moonMeanAnomaly,
                                   eph.moonArgumentOfLatitude};
  eph.moonLongitude =
      FoldAngle(LongitudeSum(arguments, eph.moonMeanLongitude, eph.moonEccentricityFactor));

  eph.moonPhaseAngle = MoonPhaseAngle(eph.sunLongitude, eph.moonLongitude);

  eph.moonParallax = static_cast<float>(ParallaxSum(arguments) / DEGREES_PER_RADIAN);
  // The single-precision values are widened before use: float arithmetic and the
  // float overloads of sin and cos would lose digits the double results keep.
  const double parallax = eph.moonParallax;
  eph.moonDistanceFromEarth = static_cast<float>(EARTH_EQUATORIAL_RADIUS_KM / std::sin(parallax) /
                                                 KM_PER_ASTRONOMICAL_UNIT);
  const double phaseAngle = eph.moonPhaseAngle;
  eph.moonHelioDistance =
      eph.sunDistance + eph.moonDistanceFromEarth * std::cos(phaseAngle / DEGREES_PER_RADIAN);
}

}  // namespace zg
