#include "astro/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/tolerances.h"

namespace zg {
namespace {

using testing::DOUBLE_ROUNDING;
using testing::SINGLE_PRECISION_ARCTANGENT;

TEST(DegreesPerRadian, IsTheSinglePrecisionValueNot180OverPi) {
  EXPECT_EQ(double{DEGREES_PER_RADIAN}, 57.295780181884766);
  EXPECT_NE(double{DEGREES_PER_RADIAN}, 180.0 / std::acos(-1.0));
}

TEST(ReduceAngle, MapsEveryAngleIntoOneTurn) {
  struct Case {
    double x;
    double expected;
  };
  const Case cases[] = {
      {0, 0},
      {360, 0},
      {720, 0},
      {-90, 270},
      {-360, 0},
      {450, 90},
      {481267.8831, 481267.8831 - 1336 * 360.0},  // the Moon's mean motion over a century
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ReduceAngle(c.x), c.expected, DOUBLE_ROUNDING) << c.x;
    EXPECT_GE(ReduceAngle(c.x), 0) << c.x;
    EXPECT_LT(ReduceAngle(c.x), 360) << c.x;
  }
}

TEST(ReduceAngle, UsesTheScaledFractionNotTheRemainder) {
  // 360 * (x / 360 - floor(x / 360)) rounds differently from fmod; the printed
  // digits follow the scaled fraction.
  const double x = 37 * 360.0 + 123.456789;
  EXPECT_EQ(ReduceAngle(x), 360 * (x / 360 - std::floor(x / 360)));
}

TEST(FoldAngle, AddsOrSubtractsOneTurnAtMostAndKeepsTheEnds) {
  struct Case {
    double x;
    double expected;
  };
  const Case cases[] = {
      {0, 0}, {360, 360}, {360.5, 0.5}, {-0.5, 359.5}, {180, 180}, {719, 359}, {-359, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(FoldAngle(c.x), c.expected) << c.x;
}

TEST(QuadrantAngle, PutsTheArctangentIntoTheQuadrantOfNumeratorAndDenominator) {
  struct Case {
    double numerator;
    double denominator;
    double expected;
  };
  const Case cases[] = {
      {1, 1, 45},                   // first quadrant: no correction
      {1, -1, 135},                 // second: negative quotient, positive numerator
      {-1, -1, 225},                // third: positive quotient, negative numerator
      {-1, 1, 315},                 // fourth: both negative
      {0, 1, 0},                    // straight ahead
      {0, -1, 180},                 // half a turn away: the sign rule alone would give 0
      {-0.0, -1, 180}, {1, 0, 90},  // a zero denominator: the numerator says which way
      {-1, 0, 270},
  };
  for (const Case& c : cases) {
    const double q = c.numerator / c.denominator;
    EXPECT_NEAR(QuadrantAngle(q, c.numerator, c.denominator), c.expected,
                SINGLE_PRECISION_ARCTANGENT)
        << c.numerator << " / " << c.denominator;
  }
}

TEST(QuadrantAngle, AgreesWithTheFullArctangentAllRoundTheCircle) {
  for (int step = 1; step < 360; step += 7) {
    const double angle = step / double{DEGREES_PER_RADIAN};
    const double n = std::sin(angle);
    const double d = std::cos(angle);
    // The added 180 and 360 are exact while the arctangent is scaled by the
    // single-precision constant, so the quadrants differ by about 2e-6 degrees.
    EXPECT_NEAR(QuadrantAngle(n / d, n, d), step, SINGLE_PRECISION_ARCTANGENT) << step;
  }
}

TEST(QuadrantAngle, ConvertsWithTheSinglePrecisionConstant) {
  // atan(1) times 57.295780181884766 is 45.0000005..., not 45.
  EXPECT_EQ(QuadrantAngle(1, 1, 1), std::atan(1.0) * 57.295780181884766);
}

}  // namespace
}  // namespace zg
