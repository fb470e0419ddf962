#pragma once
// The angle conventions shared by every computation: degrees everywhere, radians
// only inside the trigonometric functions, converted through one single-precision
// constant.
#ifdef __FAST_MATH__
// The printed digits depend on exact IEEE arithmetic.
#error "Zenithgram must not be built with -ffast-math."
#endif

#include <cmath>

namespace zg {

// Degrees in one radian, held in single precision: its value is 57.295780181884766
// once widened, and that value (not 180/pi) is what the printed pages reflect.
inline constexpr float DEGREES_PER_RADIAN = 57.2957795f;

// One full turn, in degrees.
inline constexpr double FULL_TURN = 360.0;
inline constexpr double HALF_TURN = 180.0;

// ReduceAngle
//   Given:   x, an angle in degrees, any size or sign.
//   Returns: 360 * (x / 360 - floor(x / 360)), the same direction in [0, 360).
//   Used on angles evaluated from polynomials in time, which run over many turns.
//   Reference: the program's own, as are FoldAngle and QuadrantAngle below.
inline double ReduceAngle(double x) {
  const double turns = x / FULL_TURN;
  return FULL_TURN * (turns - std::floor(turns));
}

// FoldAngle
//   Given:   x, an angle in degrees within one turn of [0, 360].
//   Returns: x - 360 if x > 360; then x + 360 if the value is below 0.  Exactly 0
//            and exactly 360 are left as they are.  Result in [0, 360].
//   Used on sums of a reduced angle and small corrections.
inline double FoldAngle(double x) {
  if (x > FULL_TURN) x -= FULL_TURN;
  if (x < 0) x += FULL_TURN;
  return x;
}

// QuadrantAngle
//   Given:   quotient q = numerator / denominator (any size), its numerator n and
//            its denominator d.
//   Returns: the direction, in degrees in [0, 360), whose tangent is q, put into
//            its quadrant by the signs of q and n: arctan(q) in degrees, plus 180
//            when q and n differ in sign, plus 360 when both are negative.
//            The sign rule cannot see a quotient of exactly 0 with a negative
//            denominator (half a turn away) or a zero denominator; for those the
//            denominator decides: 180 for 0 / negative, 90 or 270 for a positive
//            or negative numerator over 0.
double QuadrantAngle(double quotient, double numerator, double denominator);

}  // namespace zg
