// The major aspects: each orb's edge is inside, a hair beyond it is not, the
// Sun and the Moon widen it, and a pair is applying exactly when the bodies'
// motions bring the separation towards the exact angle, also across 0 Aries.
#include "astro/major_aspects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zg {
namespace {

constexpr double HAIR = 0.01;
const char* const BODY_NAMES[] = {"",       "Mercury", "Venus", "Mars", "Jupiter", "Saturn",
                                  "Uranus", "Neptune", "Pluto", "Sun",  "Moon"};

TEST(MajorAspectsTest, AnOrbsEdgeIsInsideAndAHairBeyondIsNot) {
  for (const AspectRule& rule : ASPECT_RULES) {
    for (bool luminary : {false, true}) {
      const double orb = luminary ? rule.luminaryOrb : rule.orb;
      // The separation runs from 0 to 180: a conjunction has only a wider
      // side, an opposition only a narrower one.
      for (double side : {-1.0, 1.0}) {
        const double at = rule.angle + side * orb;
        if (at < 0 || at > 180) continue;
        const std::string what =
            std::string(rule.name) + (luminary ? " luminary " : " ") + std::to_string(at);
        EXPECT_EQ(AspectRuleFor(at, luminary), &rule) << what;
        EXPECT_EQ(AspectRuleFor(at - side * HAIR, luminary), &rule) << what;
        EXPECT_EQ(AspectRuleFor(rule.angle, luminary), &rule) << what;
        EXPECT_EQ(AspectRuleFor(at + side * HAIR, luminary), nullptr) << what;
      }
    }
    // A luminary's wider orb takes a separation no planet pair would have.
    const double between =
        rule.angle + (rule.orb + rule.luminaryOrb) / 2 * (rule.angle < 180 ? 1 : -1);
    EXPECT_EQ(AspectRuleFor(between, false), nullptr) << rule.name;
    EXPECT_EQ(AspectRuleFor(between, true), &rule) << rule.name;
  }
  // Between the orbs of two aspects, none.
  EXPECT_EQ(AspectRuleFor(30, true), nullptr);
  EXPECT_EQ(AspectRuleFor(150, true), nullptr);
}

TEST(MajorAspectsTest, ApplyingWhenTheMotionsCloseOnTheExactAngle) {
  struct Case {
    const char* what;
    double angle, from, to, fromMotion, toMotion;
    bool applying;
  };
  const std::vector<Case> cases = {
      {"the faster body behind closes a conjunction", 0, 10, 14, 1.2, 0.1, true},
      {"the faster body ahead leaves it", 0, 14, 10, 1.2, 0.1, false},
      {"a retrograde body meets a direct one", 0, 10, 14, 0.5, -0.3, true},
      {"across 0 Aries, the faster behind closes", 0, 358, 2, 1.5, 1.0, true},
      {"across 0 Aries, the faster ahead leaves", 0, 2, 358, 1.5, 1.0, false},
      {"a square short of 90 that widens is applying", 90, 10, 95, 0.2, 1.0, true},
      {"a square short of 90 that narrows is separating", 90, 10, 95, 1.0, 0.2, false},
      {"a square past 90 that narrows is applying", 90, 10, 105, 1.0, 0.2, true},
      {"a square past 90 the other way round", 90, 105, 10, 1.0, 0.2, false},
      {"an opposition short of 180 that widens", 180, 100, 275, 0.1, 13, true},
      {"an opposition short of 180 that narrows", 180, 100, 275, 13, 0.1, false},
      {"the same measured across 0 Aries", 180, 300, 115, 0.1, 13, true},
      {"exact is separating", 120, 10, 130, 1.0, 0.2, false},
      {"no relative motion is separating", 60, 10, 72, 0.5, 0.5, false},
  };
  for (const Case& c : cases) {
    const double separation = std::fabs(std::remainder(c.to - c.from, 360.0));
    EXPECT_EQ(IsApplying(separation, c.angle, c.from, c.to, c.fromMotion, c.toMotion), c.applying)
        << c.what;
  }
}

// The pairs of a chart in the order asked for, each named first by the body that
// comes first in it, with the orb the pair is allowed.
TEST(MajorAspectsTest, ThePairsOfAChartComeInTheOrderAsked) {
  Ephemeris eph;
  // Mercury to Pluto, the Sun and the Moon: longitude and daily motion.
  const std::array<std::pair<double, double>, BODY_COUNT + 1> bodies = {{
      {0, 0},
      {359, 1.5},
      {1, 1.2},
      {47, 0.6},
      {135.5, -0.1},
      {36, 0.05},
      {341, 0.04},
      {325, 0.02},
      {113, 0.01},
      {12, 1},
      {191.5, 13},
  }};
  for (int index = 1; index <= BODY_COUNT; ++index) {
    eph.bodies[index].geoLongitude = bodies[index].first;
    eph.bodies[index].dailyMotion = bodies[index].second;
  }
  const std::array<BodyIndex, BODY_COUNT> order = {SUN,     MOON,   MERCURY, VENUS,   MARS,
                                                   JUPITER, SATURN, URANUS,  NEPTUNE, PLUTO};
  std::vector<std::string> found;
  for (const Aspect& a : MajorAspects(eph, order)) {
    found.push_back(std::string(BODY_NAMES[a.first]) + " " + std::string(a.rule->name) + " " +
                    std::string(BODY_NAMES[a.second]) + " " + std::to_string(a.orb).substr(0, 3) +
                    " of " + std::to_string(static_cast<int>(a.allowedOrb)) +
                    (a.applying ? " applying" : " separating"));
  }
  EXPECT_EQ(found, (std::vector<std::string>{
                       "Sun opposition Moon 0.5 of 10 applying",
                       "Sun trine Jupiter 3.5 of 9 applying",
                       "Moon sextile Jupiter 4.0 of 6 applying",
                       // Across 0 Aries, the faster Mercury behind Venus.
                       "Mercury conjunction Venus 2.0 of 8 applying",
                       "Mercury trine Pluto 6.0 of 7 separating",
                       "Mars square Jupiter 1.5 of 7 separating",
                   }));
}

}  // namespace
}  // namespace zg
