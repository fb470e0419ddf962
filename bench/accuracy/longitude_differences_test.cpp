// The figures of the accuracy table: wrapping, signs, percentile, maximum.
#include "longitude_differences.h"

#include <gtest/gtest.h>

namespace zg {
namespace {

// The summary sums twenty differences: only the last bits may differ.
constexpr double LAST_BITS = 1e-12;

TEST(LongitudeDifferences, AnglesWrapIntoTheHalfOpenHalfCircle) {
  const struct {
    double in;
    double out;
  } cases[] = {{0, 0},      {180, 180},    {-180, 180},    {190, -170},
               {-190, 170}, {359.5, -0.5}, {720.25, 0.25}, {-359.75, 0.25}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(WrapDegrees(c.in), c.out) << c.in;
}

TEST(LongitudeDifferences, BoundaryLongitudeTakesTheHigherSign) {
  const struct {
    double longitude;
    int sign;
  } cases[] = {{0, 1}, {29.999, 1}, {30, 2}, {180, 7}, {359.999, 12}, {360, 12}};
  for (const auto& c : cases) EXPECT_EQ(SignOfLongitude(c.longitude), c.sign) << c.longitude;
}

TEST(LongitudeDifferences, SummaryOfTwentyDates) {
  // Differences 0.01 .. 0.20 degree, alternately ahead and behind, the odd ones
  // across 0/360; every fourth date in the wrong sign.
  LongitudeDifferences record;
  for (int i = 1; i <= 20; ++i) {
    const double size = i / 100.0;
    const double reference = i % 2 != 0 ? 0.05 : 200;
    const double computed = i % 2 != 0 ? reference - size + 360 : reference + size;
    record.Add(2440000.5 + i, computed, reference, i % 4 != 0 ? 1 : 2, 1);
  }
  const DifferenceSummary s = record.Summary();
  EXPECT_EQ(s.dates, 20u);
  EXPECT_NEAR(s.meanAbsolute, 0.105, LAST_BITS);
  EXPECT_NEAR(s.percentile95Absolute, 0.19, LAST_BITS);  // the 19th of 20 in order
  EXPECT_NEAR(s.maximumAbsolute, 0.20, LAST_BITS);
  EXPECT_EQ(s.julianDayOfMaximum, 2440020.5);
  EXPECT_NEAR(s.meanSigned, 0.005, LAST_BITS);  // ten pairs of -x and +(x + 0.01)
  EXPECT_EQ(s.wrongSigns, 5u);
  EXPECT_DOUBLE_EQ(s.wrongSignShare, 0.25);
}

TEST(LongitudeDifferences, NoDatesGiveZeros) {
  const DifferenceSummary s = LongitudeDifferences().Summary();
  EXPECT_EQ(s.dates, 0u);
  EXPECT_EQ(s.maximumAbsolute, 0);
  EXPECT_EQ(s.wrongSignShare, 0);
}

}  // namespace
}  // namespace zg
