// What a true-sky printout adds to the birth date; classic pages add nothing.
#include "numbers/sky_mark.h"

#include <gtest/gtest.h>

namespace zg {
namespace {

struct ClockTime {
  int minuteOfDay = 0;
  int utcOffsetMinutes = 0;
};

TEST(SkyMark, NamesTheInstantAndTheSkyOnTrueSkyPagesOnly) {
  const struct {
    bool trueSky;
    std::optional<ClockTime> time;
    const char* expected;
  } cases[] = {
      {false, std::nullopt, ""},
      {false, ClockTime{20 * 60 + 17, 60}, ""},
      {true, std::nullopt, " at 00:00 UT, true sky"},
      {true, ClockTime{20 * 60 + 17, 0}, " at 20:17 UT, true sky"},
      {true, ClockTime{21 * 60 + 17, 60}, " at 21:17 UT+01:00, true sky"},
      {true, ClockTime{23 * 60 + 59, -(5 * 60 + 30)}, " at 23:59 UT-05:30, true sky"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SkyMark(c.trueSky, c.time), c.expected);
  }
}

}  // namespace
}  // namespace zg
