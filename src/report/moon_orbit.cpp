#include "report/moon_orbit.h"

#include "astro/angles.h"

namespace zg {
namespace {
// The node regresses about 19.3 degrees a year: degrees, degrees per century,
// degrees per century squared.
constexpr double NODE_AT_EPOCH = 259.183275;
constexpr double NODE_RATE = -1934.142;
constexpr double NODE_ACCELERATION = 0.002078;
}  // namespace

double MoonNodeLongitude(double julianCenturies) {
  double t = julianCenturies;
  return ReduceAngle(NODE_AT_EPOCH + NODE_RATE * t + NODE_ACCELERATION * (t * t));
}

}  // namespace zg
