/*
 * Checks how longitudes become signs and chart slots. Each placement test starts from one
 * ephemeris with all bodies in the same sign, moves a few, calls PlaceBodiesInSigns once, and then
 * reads back both results: the sign kept on the body and the two-letter codes in chartSlots. The
 * two can differ, since a body on a boundary has one sign but stands in two sectors. The last test
 * needs no ephemeris and checks the table of codes itself.
 */
#include "astro/sign_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string_view>
#include <vector>

#include "astro/body_table.h"

namespace zg {
namespace {

// Every body at 200 (Libra, sign 7) except the ones a test moves.
Ephemeris Bodies() {
  Ephemeris eph;
  for (int b = MERCURY; b <= MOON; ++b) eph.bodies[b].geoLongitude = 200;
  return eph;
}

// Empty slots are skipped, so a gap between codes does not show in the result; tests that care
// about the exact slot index chartSlots directly.
std::vector<std::string_view> SlotsOf(const Ephemeris& eph, int sign) {
  std::vector<std::string_view> codes;
  for (int slot = 1; slot <= SLOTS_PER_SIGN; ++slot) {
    if (!eph.chartSlots[sign][slot].empty()) codes.push_back(eph.chartSlots[sign][slot]);
  }
  return codes;
}

TEST(SignPlacement, BoundariesGoToTheHigherSignAndStandInBothSectors) {
  struct Case {
    double longitude;
    float sign;
    std::vector<int> sectors;
  };
  // At 30 the sign is 2 but the code stands in sectors 1 and 2. The ends of the circle do not pair
  // up this way: 0 is in sector 1 alone and 360 in sector 12 alone.
  const Case cases[] = {
      {0, 1, {1}},
      {0.0001, 1, {1}},
      {29.9999, 1, {1}},
      {30, 2, {1, 2}},
      {89.5, 3, {3}},
      {90, 4, {3, 4}},
      {330, 12, {11, 12}},
      {359.9999, 12, {12}},
      {360, 12, {12}},
      // The doubles next to a boundary, whose quotient by 30 rounds onto it.
      {std::nextafter(30.0, 0.0), 1, {1}},
      {std::nextafter(30.0, 60.0), 2, {2}},
      {std::nextafter(330.0, 0.0), 11, {11}},
      {std::nextafter(360.0, 0.0), 12, {12}},
      // Outside the circle no sector holds a body, and it keeps no sign.
      {-1, 0, {}},
      {361, 0, {}},
      {std::nan(""), 0, {}},
  };
  for (const Case& c : cases) {
    // A fresh ephemeris for each case keeps codes placed by the case before out of the slots.
    Ephemeris eph = Bodies();
    eph.bodies[MARS].geoLongitude = c.longitude;
    PlaceBodiesInSigns(eph);
    EXPECT_EQ(eph.bodies[MARS].sign, c.sign) << c.longitude;
    // Going through all the signs catches a code in a sector too many as well as a missing one.
    for (int sign = 1; sign <= SIGN_COUNT; ++sign) {
      const bool expected = std::find(c.sectors.begin(), c.sectors.end(), sign) != c.sectors.end();
      const std::vector<std::string_view> codes = SlotsOf(eph, sign);
      const bool present = std::find(codes.begin(), codes.end(), "MA") != codes.end();
      EXPECT_EQ(present, expected) << c.longitude << " sign " << sign;
    }
  }
}

TEST(SignPlacement, CodesStandInBodyOrderFromSlotOne) {
  Ephemeris eph = Bodies();
  // All three fall in sign 10, from 270 to 300. By longitude the Sun at 280 would precede Saturn
  // at 295, so the expected ME, SA, SU can only come from body order.
  eph.bodies[SUN].geoLongitude = 280;
  eph.bodies[SATURN].geoLongitude = 295;
  eph.bodies[MERCURY].geoLongitude = 271;
  PlaceBodiesInSigns(eph);
  EXPECT_EQ(eph.chartSlots[10][1], "ME");
  EXPECT_EQ(eph.chartSlots[10][2], "SA");
  EXPECT_EQ(eph.chartSlots[10][3], "SU");
  EXPECT_TRUE(eph.chartSlots[10][4].empty());
  for (BodyIndex b : {MERCURY, SATURN, SUN}) EXPECT_EQ(eph.bodies[b].sign, 10);
  EXPECT_EQ(SlotsOf(eph, 7),
            (std::vector<std::string_view>{"VE", "MA", "JU", "UR", "NE", "PL", "MO"}));
}

TEST(SignPlacement, AllTenBodiesInOneSignFillTenSlots) {
  Ephemeris eph = Bodies();
  PlaceBodiesInSigns(eph);
  EXPECT_EQ(SlotsOf(eph, 7), (std::vector<std::string_view>{"ME", "VE", "MA", "JU", "SA", "UR",
                                                            "NE", "PL", "SU", "MO"}));
  for (int b = MERCURY; b <= MOON; ++b) EXPECT_EQ(eph.bodies[b].sign, 7) << b;
  for (int sign = 1; sign <= SIGN_COUNT; ++sign) {
    if (sign != 7) {
      EXPECT_TRUE(SlotsOf(eph, sign).empty()) << sign;
    }
  }
}

TEST(SignPlacement, EightBodiesInASignAllGetTheirSign) {
  Ephemeris eph = Bodies();
  eph.bodies[SUN].geoLongitude = 15;
  eph.bodies[MOON].geoLongitude = 345;
  PlaceBodiesInSigns(eph);
  EXPECT_EQ(SlotsOf(eph, 7).size(), 8u);
  // Pluto is the last of the eight, as the two bodies moved away come after it in body order.
  EXPECT_EQ(eph.chartSlots[7][8], "PL");
  EXPECT_EQ(eph.bodies[PLUTO].sign, 7);
  EXPECT_EQ(SlotsOf(eph, 1), (std::vector<std::string_view>{"SU"}));
  EXPECT_EQ(SlotsOf(eph, 12), (std::vector<std::string_view>{"MO"}));
}

// A row moved or a code typed against the wrong body shows here: every chart code
// is its own body's name begun in capitals, and no two bodies share one.
TEST(BodyTable, EachCodeIsItsOwnNameBegunInCapitals) {
  std::set<std::string_view> codes;
  for (int b = MERCURY; b <= MOON; ++b) {
    const BodyLabel& body = BODY_TABLE[b];
    // Stops the test here on a wrong length, because the next lines index both characters.
    ASSERT_EQ(body.code.size(), 2u) << body.name;
    EXPECT_EQ(body.code[0], body.name[0]) << body.name;
    // The cast matters because toupper is undefined for a negative char.
    EXPECT_EQ(body.code[1], std::toupper(static_cast<unsigned char>(body.name[1]))) << body.name;
    EXPECT_TRUE(codes.insert(body.code).second) << body.code << " twice";
  }
}

}  // namespace
}  // namespace zg
