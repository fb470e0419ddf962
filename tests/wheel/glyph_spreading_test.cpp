// Glyphs spread round the circle: none nearer another than the separation, in
// their order round the circle, as near their longitudes as that allows, also
// where a crowd stands on both sides of 0 Aries.
#include "wheel/glyph_spreading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace zg {
namespace {

constexpr double SEPARATION = 11;
constexpr double SLACK = 1e-9;

// The angle between two directions the short way round, [0, 180].
double Apart(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

// The signed move from a longitude to its glyph, (-180, 180].
double Move(double from, double to) { return std::remainder(to - from, 360.0); }

struct Crowd {
  const char* what;
  std::vector<double> longitudes;
};

const std::vector<Crowd> CROWDS = {
    {"five within ten degrees", {100, 102.5, 105, 107, 110}},
    {"seven in one sign, as on 12 January 1994", {276, 279, 280.5, 281, 282, 284, 286}},
    {"both sides of 0 Aries", {355.5, 358, 359.9, 0.1, 2, 4.5}},
    {"all ten at one point", std::vector<double>(10, 42)},
    {"all ten at 0 Aries", std::vector<double>(10, 0)},
    {"two crowds that meet when spread", {10, 12, 14, 30, 32, 34, 200, 359, 1}},
    {"ten spread evenly, each at the separation", {0, 36, 72, 108, 144, 180, 216, 252, 288, 324}},
};

TEST(GlyphSpreadingTest, NoTwoGlyphsAreNearerThanTheSeparation) {
  for (const Crowd& crowd : CROWDS) {
    const std::vector<double> spread = SpreadAround(crowd.longitudes, SEPARATION);
    ASSERT_EQ(spread.size(), crowd.longitudes.size()) << crowd.what;
    for (std::size_t i = 0; i < spread.size(); ++i) {
      EXPECT_GE(spread[i], 0) << crowd.what;
      EXPECT_LT(spread[i], 360) << crowd.what;
      for (std::size_t j = i + 1; j < spread.size(); ++j) {
        EXPECT_GE(Apart(spread[i], spread[j]), SEPARATION - SLACK)
            << crowd.what << ": glyphs " << i << " and " << j;
      }
    }
  }
}

// Bodies keep their order round the circle, and a crowd stays centred on
// where it stands: the moves add up to nothing.
TEST(GlyphSpreadingTest, ACrowdKeepsItsOrderAndItsCentre) {
  for (const Crowd& crowd : CROWDS) {
    const std::vector<double> spread = SpreadAround(crowd.longitudes, SEPARATION);
    std::vector<std::size_t> order(spread.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorted by their moves from the first body's longitude, each keeps its rank.
    const double origin = crowd.longitudes.front() - 180;
    auto ranked = [&](const std::vector<double>& angles) {
      std::vector<std::size_t> ranks = order;
      std::stable_sort(ranks.begin(), ranks.end(), [&](std::size_t a, std::size_t b) {
        return std::fmod(angles[a] - origin + 720, 360) < std::fmod(angles[b] - origin + 720, 360);
      });
      return ranks;
    };
    EXPECT_EQ(ranked(spread), ranked(crowd.longitudes)) << crowd.what;
    double moved = 0;
    for (std::size_t i = 0; i < spread.size(); ++i) moved += Move(crowd.longitudes[i], spread[i]);
    EXPECT_NEAR(moved, 0, 1e-6) << crowd.what;
  }
}

TEST(GlyphSpreadingTest, GlyphsAlreadyApartStayAtTheirLongitudes) {
  const std::vector<double> apart = {350, 5, 40, 90, 200.5};
  EXPECT_EQ(SpreadAround(apart, SEPARATION), apart);
  EXPECT_EQ(SpreadAround({123.4}, SEPARATION), std::vector<double>{123.4});
  // Across 0 Aries a pair moves apart by the same amount each way.
  const std::vector<double> pair = SpreadAround({359, 1}, SEPARATION);
  EXPECT_NEAR(Move(359, pair[0]), -4.5, 1e-9);
  EXPECT_NEAR(Move(1, pair[1]), 4.5, 1e-9);
}

}  // namespace
}  // namespace zg
