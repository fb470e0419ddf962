// The time of birth as `--time` and the time column give it.
#include "batch/birth_time.h"

#include <gtest/gtest.h>

namespace zg {
namespace {

// Every form with the minutes from 0 h UT it stands for, and every error with
// its message; an empty time leaves the instant at 0 h UT.
TEST(BirthTime, TakesTheFormsAndNamesWhatIsWrong) {
  const struct {
    const char* text;
    bool skyTakesTime;
    std::optional<int> minutesFromMidnightUt;  // empty: no time set
    const char* error;                         // empty: none
  } cases[] = {
      {"20:17", true, 20 * 60 + 17, ""},
      {"20:17Z", true, 20 * 60 + 17, ""},
      {" 00:00 ", true, 0, ""},
      {"23:59", true, 23 * 60 + 59, ""},
      {"21:17+01:00", true, 20 * 60 + 17, ""},
      {"19:00-05:00", true, 24 * 60, ""},         // midnight UT of the next day
      {"01:00+05:30", true, -(4 * 60 + 30), ""},  // the day before in UT
      {"12:00+14:00", true, -2 * 60, ""},
      {"", true, std::nullopt, ""},
      {"", false, std::nullopt, ""},
      {"25:00", true, std::nullopt, "time 25:00: the hour must be between 00 and 23"},
      {"24:00", true, std::nullopt, "time 24:00: the hour must be between 00 and 23"},
      {"12:60", true, std::nullopt, "time 12:60: the minutes must be between 00 and 59"},
      {"12:00+14:01", true, std::nullopt,
       "time 12:00+14:01: the offset from UT must be at most 14:00 either way"},
      {"12:00+01:60", true, std::nullopt,
       "time 12:00+01:60: the offset from UT must be at most 14:00 either way"},
      {"9:30", true, std::nullopt,
       "time 9:30: not a time of the form HH:MM, HH:MMZ or HH:MM+HH:MM, such as 20:17 or "
       "21:17+01:00"},
      {"12:00+1", true, std::nullopt,
       "time 12:00+1: not a time of the form HH:MM, HH:MMZ or HH:MM+HH:MM, such as 20:17 or "
       "21:17+01:00"},
      {"12:00 UT", true, std::nullopt,
       "time 12:00 UT: not a time of the form HH:MM, HH:MMZ or HH:MM+HH:MM, such as 20:17 or "
       "21:17+01:00"},
      {"12:00+01:00", false, std::nullopt,
       "time 12:00+01:00: a time of birth needs --sky true; the classic theory is defined at 0 "
       "h UT of the date"},
  };
  for (const auto& c : cases) {
    CheckedRequest checked = CheckRequest("1969-07-20", "ANN", "full");
    CheckBirthTime(c.text, c.skyTakesTime, checked);
    if (*c.error != '\0') {
      EXPECT_FALSE(checked.request) << c.text;
      ASSERT_EQ(checked.errors.size(), 1u) << c.text;
      EXPECT_EQ(checked.errors[0], c.error);
      continue;
    }
    ASSERT_TRUE(checked.request) << c.text;
    const std::optional<BirthTime>& time = checked.request->birth.time;
    ASSERT_EQ(time.has_value(), c.minutesFromMidnightUt.has_value()) << c.text;
    if (time) {
      EXPECT_EQ(MinutesFromMidnightUt(*time), *c.minutesFromMidnightUt) << c.text;
    }
  }
}

}  // namespace
}  // namespace zg
