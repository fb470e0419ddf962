#include "astro/angles.h"

#include <cmath>

namespace zg {
namespace {

constexpr double QUARTER_TURN = 90.0;
constexpr double THREE_QUARTER_TURN = 270.0;

}  // namespace

double QuadrantAngle(double quotient, double numerator, double denominator) {
  // A direction straight along the second axis has no finite tangent: its
  // numerator alone says which way it points.
  if (denominator == 0) {
    if (numerator > 0) return QUARTER_TURN;
    if (numerator < 0) return THREE_QUARTER_TURN;
    return 0;
  }
  // A zero tangent means along the first axis, forwards or backwards.
  if (quotient == 0) return denominator < 0 ? HALF_TURN : 0;
  const double angle = std::atan(quotient) * DEGREES_PER_RADIAN;
  if (quotient > 0 && numerator < 0) return angle + HALF_TURN;
  if (quotient < 0 && numerator > 0) return angle + HALF_TURN;
  if (quotient < 0 && numerator < 0) return angle + FULL_TURN;
  return angle;
}

}  // namespace zg
