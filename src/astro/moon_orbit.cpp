#include "astro/moon_orbit.h"

#include "astro/angles.h"
#include "astro/polynomial.h"

namespace zg {
namespace {

// The node regresses about 19.3 degrees a year: degrees, degrees per century,
// degrees per century squared.
constexpr Polynomial MOON_NODE_LONGITUDE = {259.183275, -1934.142, 0.002078, 0};

}  // namespace

double MoonNodeLongitude(double julianCenturies) {
  return ReduceAngle(EvaluatePolynomial(MOON_NODE_LONGITUDE, julianCenturies));
}

}  // namespace zg
