// Degrees within a sign: the arc is cut to whole seconds, never rounded into the
// next sign, and the sign's boundaries follow the chart's rule.
#include "numbers/sign_degrees.h"

#include <gtest/gtest.h>

#include <vector>

namespace zg {
namespace {

struct Case {
  double longitude;
  SignDegrees expected;
  std::string text;
};

TEST(SignDegreesTest, ALongitudeIsItsSignAndTheArcIntoIt) {
  const std::vector<Case> cases = {
      {0, {1, 0, 0, 0}, "0°00'00\" Aries"},
      {187.0 + 52.0 / 60 + 25.5 / 3600, {7, 7, 52, 25}, "7°52'25\" Libra"},
      // Single digits keep their zero after the degrees.
      {187.0 + 5.0 / 60 + 3.9 / 3600, {7, 7, 5, 3}, "7°05'03\" Libra"},
      // A hair short of a sign's end stays in the sign at 29°59'59".
      {29.9999999, {1, 29, 59, 59}, "29°59'59\" Aries"},
      {359.99999999, {12, 29, 59, 59}, "29°59'59\" Pisces"},
      // On a boundary the higher sign, as the chart places a body there.
      {30, {2, 0, 0, 0}, "0°00'00\" Taurus"},
      {330, {12, 0, 0, 0}, "0°00'00\" Pisces"},
      // A full turn is 0 Aries again.
      {360, {1, 0, 0, 0}, "0°00'00\" Aries"},
  };
  const char* const names[] = {"",          "Aries",    "Taurus", "Gemini",  "Cancer",
                               "Leo",       "Virgo",    "Libra",  "Scorpio", "Sagittarius",
                               "Capricorn", "Aquarius", "Pisces"};
  for (const Case& c : cases) {
    const SignDegrees within = SignDegreesOf(c.longitude);
    EXPECT_EQ(within.sign, c.expected.sign) << c.longitude;
    EXPECT_EQ(within.degrees, c.expected.degrees) << c.longitude;
    EXPECT_EQ(within.minutes, c.expected.minutes) << c.longitude;
    EXPECT_EQ(within.seconds, c.expected.seconds) << c.longitude;
    EXPECT_EQ(SignDegreesText(within, names[within.sign]), c.text) << c.longitude;
  }
  EXPECT_EQ(DegreesMinutesText(SignDegreesOf(187.0 + 5.0 / 60)), "7°05'");
}

}  // namespace
}  // namespace zg
