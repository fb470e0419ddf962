// The house of a longitude: each cusp opens its house, and a house that spans
// 0 Aries holds the degrees on both sides of it.
#include "astro/house_placement.h"

#include <gtest/gtest.h>

namespace zg {
namespace {

// Unequal houses whose 11th crosses 0 Aries (the 11th cusp at 350, the 12th at 20).
Houses UnequalHouses() {
  Houses houses;
  const double cusps[HOUSE_COUNT] = {50, 75, 100, 130, 170, 215, 230, 255, 280, 310, 350, 20};
  for (int house = 1; house <= HOUSE_COUNT; ++house) houses.cusps[house] = cusps[house - 1];
  return houses;
}

TEST(HousePlacementTest, ALongitudeIsInTheHouseWhoseCuspItPassedLast) {
  const Houses houses = UnequalHouses();
  struct Case {
    double longitude;
    int house;
  };
  for (const Case c :
       {Case{50, 1}, Case{49.999, 12}, Case{74.99, 1}, Case{75, 2}, Case{229.5, 6}, Case{309.9, 9},
        Case{355, 11}, Case{0, 11}, Case{19.99, 11}, Case{20, 12}, Case{359.999, 11}}) {
    EXPECT_EQ(HouseOf(houses, c.longitude), c.house) << c.longitude;
  }
}

TEST(HousePlacementTest, TheSystemsAreNamedAndAnUnofferedOneIsNot) {
  EXPECT_EQ(HouseSystemName('P'), "Placidus");
  EXPECT_EQ(HouseSystemName('W'), "whole sign");
  EXPECT_EQ(HouseSystemName('G'), "unnamed");
}

}  // namespace
}  // namespace zg
