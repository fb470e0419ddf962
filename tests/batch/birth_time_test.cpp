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
      {"8:17", true, 8 * 60 + 17, ""},  // the hour may have one digit
      {"12:00-03:30", true, 15 * 60 + 30, ""},
      {"12:00+1", true, std::nullopt,
       "time 12:00+1: not a time of the form HH:MM, HH:MMZ or HH:MM+HH:MM, such as 20:17, 8:17 "
       "or 21:17+01:00"},
      {"12:00 UT", true, std::nullopt,
       "time 12:00 UT: not a time of the form HH:MM, HH:MMZ or HH:MM+HH:MM, such as 20:17, 8:17 "
       "or 21:17+01:00"},
      {"123:00", true, std::nullopt,
       "time 123:00: not a time of the form HH:MM, HH:MMZ or HH:MM+HH:MM, such as 20:17, 8:17 "
       "or 21:17+01:00"},
      {"12:00+00:19:60", true, std::nullopt,
       "time 12:00+00:19:60: the offset from UT must be at most 14:00 either way"},
      {"12:00+01:00", false, std::nullopt,
       "time 12:00+01:00: a time of birth needs --sky true; the classic theory is defined at 0 "
       "h UT of the date"},
  };
  for (const auto& c : cases) {
    CheckedRequest checked = CheckRequest("1969-07-20", "ANN", "full");
    CheckBirthTime({c.text, ""}, c.skyTakesTime, checked);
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
      EXPECT_EQ(SecondsFromMidnightUt(*time), *c.minutesFromMidnightUt * 60) << c.text;
    }
  }
}

TEST(BirthTime, AnOffsetMayHaveSeconds) {
  // Amsterdam's clocks were 19 minutes 32 seconds ahead of UT until 1937.
  const ParsedTime parsed = ParseBirthTime("12:00+00:19:32");
  EXPECT_EQ(parsed.minuteOfDay, 12 * 60);
  EXPECT_EQ(parsed.utcOffsetSeconds, 19 * 60 + 32);
}

// A clock time on a zone's clock: UT by the zone's rules on the date, the hours
// that happened twice or never refused with both readings unless one is named.
TEST(BirthTime, AZonesClockBecomesUtByItsRulesOnTheDate) {
  struct Case {
    const char* date;
    const char* time;
    const char* zone;
    std::optional<int> secondsFromMidnightUt;
    const char* text;  // the abbreviation taken, or the error
  };
  const Case cases[] = {
      {"1983-07-01", "14:30", "Europe/Paris", 12 * 3600 + 30 * 60, "CEST"},
      {"1983-01-01", "14:30", "Europe/Paris", 13 * 3600 + 30 * 60, "CET"},
      {"1983-09-25", "02:30+01:00", "Europe/Paris", 3600 + 30 * 60, "CET"},
      {"1983-09-25", "2:30+02:00", "Europe/Paris", 30 * 60, "CEST"},
      {"1983-09-25", "02:30", "Europe/Paris", std::nullopt,
       "02:30 on 1983-09-25 in Europe/Paris happened twice: 02:30+02:00 (CEST) and 02:30+01:00 "
       "(CET); give one with --time"},
      {"1983-03-27", "02:30", "Europe/Paris", std::nullopt,
       "02:30 on 1983-03-27 in Europe/Paris never happened: the clocks went from +01:00 (CET) to "
       "+02:00 (CEST); give the one it was read by, 02:30+01:00 (CET) or 02:30+02:00 (CEST), "
       "with --time"},
      {"1983-07-01", "14:30+01:00", "Europe/Paris", std::nullopt,
       "14:30 on 1983-07-01 in Europe/Paris was not read +01:00: the clocks there read "
       "14:30+02:00 (CEST)"},
      {"1936-06-01", "12:00", "Europe/Amsterdam", 10 * 3600 + 40 * 60 + 28, "NST"},
      {"2010-07-20", "12:00", "Europe/Pariss", std::nullopt,
       "zone Europe/Pariss: not a zone of the time-zone database in /usr/share/zoneinfo (names "
       "such as Europe/Paris or America/New_York)"},
      {"2010-07-20", "", "Europe/Paris", std::nullopt,
       "zone Europe/Paris: a zone needs the time of birth on its clock"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.date) + " " + c.time + " " + c.zone);
    CheckedRequest checked = CheckRequest(c.date, "ANN", "full", TRUE_SKY_DATES);
    CheckBirthTime({c.time, c.zone}, true, checked);
    if (!c.secondsFromMidnightUt) {
      EXPECT_FALSE(checked.request);
      EXPECT_EQ(checked.errors, std::vector<std::string>{c.text});
      continue;
    }
    ASSERT_TRUE(checked.request) << ::testing::PrintToString(checked.errors);
    const BirthTime& time = *checked.request->birth.time;
    EXPECT_EQ(SecondsFromMidnightUt(time), *c.secondsFromMidnightUt);
    EXPECT_EQ(time.abbreviation, c.text);
    EXPECT_EQ(time.zone, c.zone);
  }
}

// Before its zone kept standard time a town kept its own local mean time; the
// database's is its main city's, so the place's longitude gives the offset.
TEST(BirthTime, BeforeStandardTimeThePlaceKeepsItsOwnMeanTime) {
  CheckedRequest checked = CheckRequest("1880-05-01", "ANN", "full", TRUE_SKY_DATES);
  checked.request->birth.place = BirthPlace{"Ulm", 48.39841, 9.99155, "Europe/Berlin"};
  CheckBirthTime({"12:00", ""}, true, checked);
  ASSERT_TRUE(checked.request);
  const BirthTime& time = *checked.request->birth.time;
  EXPECT_EQ(time.utcOffsetSeconds, 39 * 60 + 58);  // 9.99155 E, four minutes a degree
  EXPECT_TRUE(time.localMeanTime);
  EXPECT_EQ(time.abbreviation, "LMT");
  EXPECT_EQ(checked.note,
            "12:00 on 1880-05-01 in Europe/Berlin: before Europe/Berlin kept standard time; the "
            "local mean time of the place's longitude, +00:39:58, is used");
}

}  // namespace
}  // namespace zg
