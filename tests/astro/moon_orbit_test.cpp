/*
 * Checks MoonNodeLongitude at the epoch and one century either side of it, where the raw sum lies
 * several turns out of range.
 */
#include "astro/moon_orbit.h"

#include <gtest/gtest.h>

#include "support/tolerances.h"

namespace zg {
namespace {

using testing::DOUBLE_ROUNDING;

TEST(MoonNodeLongitude, ReducesTheRegressingNodeIntoOneTurn) {
  struct NodeCase {
    double julianCenturies;
    double expected;
  };
  // Going from T = -1 to T = 1 flips the linear term but not the squared one, 0.002078.
  const NodeCase cases[] = {
      {0.0, 259.183275},
      // 259.183275 + 1934.142 + 0.002078 = 2193.327353, six turns past 33.327353.
      {-1.0, 33.327353},
      // 259.183275 - 1934.142 + 0.002078 = -1674.956647, five turns short of 125.043353.
      {1.0, 125.043353},
  };
  for (const NodeCase& c : cases) {
    EXPECT_NEAR(MoonNodeLongitude(c.julianCenturies), c.expected, DOUBLE_ROUNDING)
        << "T = " << c.julianCenturies;
  }
}

}  // namespace
}  // namespace zg
