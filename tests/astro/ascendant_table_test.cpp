/*
 * Pins down the table of rising signs that is computed from the Sun's longitude alone: the
 * ascendant angle, the sign at hour 0, the time of the first change and the rows that carry the
 * signs on to hour 24. Fixed longitudes check the numbers and the wrap from sign 12 to sign 1. A
 * bisection then finds the longitude where the angle passes 0, and a fine scan around it checks
 * that rounding yields neither 360 nor a sign 13.
 */
#include "astro/ascendant_table.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/tolerances.h"

namespace zg {
namespace {

using testing::THREE_DECIMALS;

struct TableCase {
  double sunLongitude;
  double ascendantAngle;
  int startSign;
  int firstChangeHour;
  int firstChangeMinute;
};

// A sign spans 30 degrees and two hours, so a degree counts four minutes and the fraction is
// dropped: 286.391 lies 16.391 degrees into sign 10, and 16.391 * 4 = 65.56 gives 1:05.
constexpr TableCase TABLE_CASES[] = {
    {100, 24.844, 1, 1, 39},
    {0, 270, 10, 0, 0},  // sign position exactly 10: the first row ends at 0:00
    {200, 104.845, 4, 0, 59},
    {50, 331.547, 12, 0, 6},  // Pisces, and a minute below 10
    {13, 286.391, 10, 1, 5},
};

TEST(AscendantTable, StartSignAndFirstChangeFollowTheSunsLongitude) {
  for (const TableCase& c : TABLE_CASES) {
    AscendantTable table = ComputeAscendantTable(c.sunLongitude);
    EXPECT_NEAR(table.ascendantAngle, c.ascendantAngle, THREE_DECIMALS)
        << "Sun at " << c.sunLongitude;
    EXPECT_EQ(table.startSign, c.startSign) << "Sun at " << c.sunLongitude;
    EXPECT_EQ(table.firstChangeHour, c.firstChangeHour) << "Sun at " << c.sunLongitude;
    EXPECT_EQ(table.firstChangeMinute, c.firstChangeMinute) << "Sun at " << c.sunLongitude;
  }
}

TEST(AscendantTable, SunAtZeroStartsExactlyOnCapricorn) {
  AscendantTable table = ComputeAscendantTable(0);
  EXPECT_EQ(table.ascendantAngle, 270.0F);
  EXPECT_EQ(table.signPosition, 10.0F);
}

void ExpectRow(const AscendantTable& table, int k, int startHour, int endHour, int sign) {
  EXPECT_EQ(table.rows[k].startHour, startHour) << "row " << k;
  EXPECT_EQ(table.rows[k].endHour, endHour) << "row " << k;
  EXPECT_EQ(table.rows[k].sign, sign) << "row " << k;
}

TEST(AscendantTable, RowsCoverTheDayInTwoHourSigns) {
  AscendantTable table = ComputeAscendantTable(100);
  ExpectRow(table, 0, 0, 1, 1);
  // The first change falls in hour 1, so the later rows start on odd hours; the last is cut off at
  // 24 and returns to the first row's sign.
  for (int k = 1; k <= 11; ++k) ExpectRow(table, k, 2 * k - 1, 2 * k + 1, k + 1);
  ExpectRow(table, 12, 23, 24, 1);

  table = ComputeAscendantTable(0);
  // With the first change at 0:00, row 0 has no length and row 1 starts at hour 0 as well.
  ExpectRow(table, 0, 0, 0, 10);
  ExpectRow(table, 1, 0, 2, 11);
  ExpectRow(table, 2, 2, 4, 12);
  ExpectRow(table, 3, 4, 6, 1);
  ExpectRow(table, 12, 22, 24, 10);

  table = ComputeAscendantTable(200);
  for (int k = 1; k <= 11; ++k) EXPECT_EQ(table.rows[k].startHour, 2 * (k - 1)) << "row " << k;
  ExpectRow(table, 12, 22, 24, 4);
}

TEST(AscendantTable, PiscesStartWrapsToAriesAndBack) {
  AscendantTable table = ComputeAscendantTable(50);
  EXPECT_EQ(table.rows[0].sign, 12);
  EXPECT_EQ(table.rows[1].sign, 1);
  EXPECT_EQ(table.rows[11].sign, 11);
  EXPECT_EQ(table.rows[12].sign, 12);
}

// Just below the longitude where the ascendant passes 0 degrees, the angle is a
// hair below 0 and rounds to 360 once a turn is added: that is the start of Aries.
TEST(AscendantTable, AnAngleRoundingToAFullTurnIsTheStartOfAries) {
  double below = 70;  // ascendant near 354
  double above = 80;  // ascendant near 5
  // Sixty halvings shrink the 10-degree bracket to neighbouring doubles. An angle above 180 has
  // not yet passed the full turn, so its longitude becomes the lower end.
  for (int step = 0; step < 60; ++step) {
    double middle = (below + above) / 2;
    (ComputeAscendantTable(middle).ascendantAngle > 180 ? below : above) = middle;
  }
  int startsOfAries = 0;
  for (double sun = below - 3e-5; sun < below + 3e-5; sun += 1e-7) {
    AscendantTable table = ComputeAscendantTable(sun);
    ASSERT_GE(table.ascendantAngle, 0) << "Sun at " << sun;
    ASSERT_LT(table.ascendantAngle, 360) << "Sun at " << sun;
    ASSERT_GE(table.startSign, 1) << "Sun at " << sun;
    ASSERT_LE(table.startSign, 12) << "Sun at " << sun;
    for (const AscendantRow& row : table.rows) ASSERT_LE(row.sign, 12) << "Sun at " << sun;
    if (table.ascendantAngle == 0) {
      ++startsOfAries;
      EXPECT_EQ(table.startSign, 1);
      EXPECT_EQ(table.firstChangeHour * 60 + table.firstChangeMinute, 0);
    }
  }
  // Without a single hit, the range checks above would pass without having met the rounding.
  EXPECT_GT(startsOfAries, 0) << "the scan missed the rounding to a full turn";
}

}  // namespace
}  // namespace zg
