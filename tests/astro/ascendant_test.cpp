#include "astro/ascendant.h"

#include <gtest/gtest.h>

#include "support/tolerances.h"

namespace zg {
namespace {

using testing::THREE_DECIMALS;

TEST(AscendantAngle, IsTheSunLessARightAngleCorrectedForLatitude40) {
  struct AngleCase {
    double sunLongitude;
    double ascendantAngle;
  };
  const AngleCase cases[] = {
      {100, 24.844}, {200, 104.845}, {50, 331.547},
      {13, 286.391}, {90, 15.073},  // 23.45 sin 40 at its full size
  };
  for (const AngleCase& c : cases) {
    EXPECT_NEAR(AscendantAngle(c.sunLongitude), c.ascendantAngle, THREE_DECIMALS)
        << "Sun at " << c.sunLongitude;
  }
}

TEST(AscendantAngle, SunAtZeroGivesExactlyThreeQuartersOfATurn) {
  EXPECT_EQ(AscendantAngle(0), 270.0F);
}

// Just below the longitude where the ascendant passes 0 degrees, the angle is a
// hair below 0 and rounds to 360 once a turn is added: that is the start of Aries.
TEST(AscendantAngle, AnAngleRoundingToAFullTurnIsZero) {
  double below = 70;  // ascendant near 354
  double above = 80;  // ascendant near 5
  for (int step = 0; step < 60; ++step) {
    double middle = (below + above) / 2;
    (AscendantAngle(middle) > 180 ? below : above) = middle;
  }
  int zeros = 0;
  for (double sun = below - 3e-5; sun < below + 3e-5; sun += 1e-7) {
    const float angle = AscendantAngle(sun);
    ASSERT_GE(angle, 0) << "Sun at " << sun;
    ASSERT_LT(angle, 360) << "Sun at " << sun;
    if (angle == 0) ++zeros;
  }
  EXPECT_GT(zeros, 0) << "the scan missed the rounding to a full turn";
}

}  // namespace
}  // namespace zg
