// What a true-sky printout adds to the birth date; classic pages add nothing.
#include "numbers/sky_mark.h"

#include <gtest/gtest.h>

namespace zg {
namespace {

// The offset is held in seconds, since some zone offsets are not whole minutes: 1172 is 19 minutes
// 32 seconds ahead of UT.
struct ClockTime {
  int minuteOfDay = 0;
  int utcOffsetSeconds = 0;
  std::string abbreviation;
};

// Without a time the mark gives 00:00 UT. A zero offset with no abbreviation prints plain UT, an
// abbreviation moves the offset into brackets, and offset seconds appear only when not zero: 7200
// gives UT+02:00.
TEST(SkyMark, NamesTheInstantAndTheSkyOnTrueSkyPagesOnly) {
  const struct {
    bool trueSky;
    std::optional<ClockTime> time;
    const char* expected;
  } cases[] = {
      {false, std::nullopt, ""},
      {false, ClockTime{20 * 60 + 17, 3600, "CET"}, ""},
      {true, std::nullopt, " at 00:00 UT, true sky"},
      {true, ClockTime{20 * 60 + 17, 0, ""}, " at 20:17 UT, true sky"},
      {true, ClockTime{21 * 60 + 17, 3600, ""}, " at 21:17 UT+01:00, true sky"},
      {true, ClockTime{23 * 60 + 59, -(5 * 3600 + 30 * 60), ""}, " at 23:59 UT-05:30, true sky"},
      {true, ClockTime{14 * 60 + 30, 7200, "CEST"}, " at 14:30 CEST (UT+02:00), true sky"},
      {true, ClockTime{12 * 60, 1172, "AMT"}, " at 12:00 AMT (UT+00:19:32), true sky"},
      {true, ClockTime{12 * 60, -(4 * 3600 + 56 * 60 + 1), "LMT"},
       " at 12:00 LMT (UT-04:56:01), true sky"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SkyMark(c.trueSky, c.time), c.expected);
  }
}

}  // namespace
}  // namespace zg
