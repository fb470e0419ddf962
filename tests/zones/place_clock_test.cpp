// The time at a place by its zone's clock: the reading a typed offset names, or
// the one reading there was, and the place's own local mean time before its zone
// kept standard time.
#include "zones/place_clock.h"

#include <gtest/gtest.h>

#include <optional>

namespace zg {
namespace {

constexpr int H = 3600;
constexpr int M = 60;
constexpr double ULM = 9.99155;  // degrees east

struct PlaceCase {
  const char* what;
  const char* zone;
  CivilTime clock;
  std::optional<double> longitude;
  std::optional<int> typed;
  std::optional<PlaceTime> expected;
};

const PlaceCase CASES[] = {
    {"one reading", "Europe/Paris", {2010, 7, 20, 14 * H}, 2.35, {}, PlaceTime{2 * H, "CEST"}},
    {"an offset no reading had", "Europe/Paris", {2010, 7, 20, 14 * H}, 2.35, H, {}},
    {"the hour that happened twice", "Europe/Paris", {1983, 9, 25, 2 * H + 30 * M}, 2.35, {}, {}},
    {"its later reading named",
     "Europe/Paris",
     {1983, 9, 25, 2 * H + 30 * M},
     2.35,
     H,
     PlaceTime{H, "CET"}},
    {"the hour that never happened", "Europe/Paris", {1983, 3, 27, 2 * H + 30 * M}, 2.35, {}, {}},
    {"the reading after the gap named",
     "Europe/Paris",
     {1983, 3, 27, 2 * H + 30 * M},
     2.35,
     2 * H,
     PlaceTime{2 * H, "CEST"}},
    // Berlin's own mean time is 53:28 ahead of UT; Ulm's, further west, less.
    {"the place's mean time before standard time",
     "Europe/Berlin",
     {1880, 1, 1, 12 * H},
     ULM,
     {},
     PlaceTime{39 * M + 58, "LMT", true}},
    {"the zone's mean time for a place of no longitude",
     "Europe/Berlin",
     {1880, 1, 1, 12 * H},
     {},
     {},
     PlaceTime{53 * M + 28, "LMT", false}},
    {"the zone's mean time named by its offset",
     "Europe/Berlin",
     {1880, 1, 1, 12 * H},
     ULM,
     53 * M + 28,
     PlaceTime{39 * M + 58, "LMT", true}},
};

TEST(PlaceClockTest, TheTimeAtThePlaceByTheReadingTypedOrTheOnlyOne) {
  for (const PlaceCase& c : CASES) {
    const std::optional<PlaceTime> time =
        ReadPlaceClock(c.zone, c.clock, c.longitude).TimeBy(c.typed);
    ASSERT_EQ(time.has_value(), c.expected.has_value()) << c.what;
    if (!time) continue;
    EXPECT_EQ(time->utcOffsetSeconds, c.expected->utcOffsetSeconds) << c.what;
    EXPECT_EQ(time->abbreviation, c.expected->abbreviation) << c.what;
    EXPECT_EQ(time->localMeanTime, c.expected->localMeanTime) << c.what;
  }
}

}  // namespace
}  // namespace zg
