/*
 * Types an hour, a minute and a place into the time and place entry and checks the optional time
 * and place it stores, the red messages and the final screen. The birth date is set beforehand,
 * because the zone's offset depends on it: Ulm is 7200 seconds ahead of UT in July 2010 and 3600
 * in January. A refused place or an ambiguous or skipped local time sends the entry back to the
 * hour, so those scripts type the time again. WatchingClock keeps the messages, which are blanked
 * before the entry returns.
 */
#include "session/birth_time_place_entry.h"

#include "session/session_fixture.h"
#include "support/small_atlas.h"
#include "ui/colours.h"

namespace zg {
namespace {

constexpr int ERROR_ROW = 21;

// An empty placeName with a minuteOfDay other than 0 means typed coordinates: the place is then
// present but has no name.
struct TimePlaceCase {
  const char* what;
  int year, month, day;
  std::string keys;
  std::vector<std::string> errors;  // the red messages that stood while the program waited
  std::string placeName;            // empty: no place, 0 h UT
  int minuteOfDay;
  int utcOffsetSeconds;
  std::string abbreviation;
};

// Hour and minute end at two digits, so "1430Ulm, DE\r" is 14, 30 and the place, and minuteOfDay
// is 14 * 60 + 30 = 870. In "241230Ulm" 24 is refused and 12 and 30 follow, giving 750. With an
// empty place the typed 14:30 is dropped. The mean time offset 39:58 is 2398 seconds, which a
// longitude of 9.99 degrees gives at 240 seconds a degree (2397.6, rounded).
const TimePlaceCase CASES[] = {
    {"a town reads the clock in its zone",
     2010,
     7,
     20,
     "1430Ulm, DE\rY",
     {},
     "Ulm, Baden-Wurttemberg, DE",
     870,
     7200,
     "CEST"},
    {"an empty place keeps 0 h UT", 2010, 7, 20, "1430\rY", {}, "", 0, 0, ""},
    {"a name two towns have is asked again",
     2010,
     7,
     20,
     "1200Paris\r1200Paris, FR\rY",
     {"ERROR: 2 Towns Have This Name - Add the Country: Paris, FR"},
     "Paris, Ile-de-France Region, FR",
     720,
     7200,
     "CEST"},
    {"an unknown name is asked again",
     2010,
     1,
     5,
     "0905Ulmx\r0905Ulm\rY",
     {"ERROR: No Town of This Name - Type Its Coordinates, Such as 48.4,9.99"},
     "Ulm, Baden-Wurttemberg, DE",
     545,
     3600,
     "CET"},
    {"coordinates read the clock as UT", 2010, 7, 20, "0630-33.87,151.21\rY", {}, "", 390, 0, ""},
    {"coordinates not in either form are said within the line",
     2010,
     7,
     20,
     "063030\r0630-33.87,151.21\rY",
     {"ERROR: Coordinates Are Typed as 48.4,9.99 or 48n24 9e59"},
     "",
     390,
     0,
     ""},
    {"coordinates out of range say why",
     2010,
     7,
     20,
     "063095,10\r0630-33.87,151.21\rY",
     {"ERROR: the latitude must be between -90 and 90 degrees (90S and 90N)"},
     "",
     390,
     0,
     ""},
    {"the hour the clocks went back is asked again",
     1983,
     9,
     25,
     "0230Paris, FR\r0330Paris, FR\rY",
     {"ERROR: 02:30 Happened Twice There (CEST, then CET) - Type Another Time"},
     "Paris, Ile-de-France Region, FR",
     210,
     3600,
     "CET"},
    {"the hour the clocks skipped is asked again",
     1983,
     3,
     27,
     "0230Paris, FR\r0130Paris, FR\rY",
     {"ERROR: 02:30 Never Happened There (Clocks Went Forward) - Type Another Time"},
     "Paris, Ile-de-France Region, FR",
     90,
     3600,
     "CET"},
    // Berlin's own mean time was 53:28 ahead of UT; Ulm's, further west, less.
    {"before standard time a town keeps its own mean time",
     1880,
     1,
     1,
     "1200Ulm\rY",
     {},
     "Ulm, Baden-Wurttemberg, DE",
     720,
     39 * 60 + 58,
     "LMT"},
    {"an hour past 23 beeps and is asked again",
     2010,
     7,
     20,
     "241230Ulm\rY",
     {},
     "Ulm, Baden-Wurttemberg, DE",
     750,
     7200,
     "CEST"},
    {"N asks all three again", 2010, 7, 20, "1430Ulm\rN0000\rY", {}, "", 0, 0, ""},
};

struct BirthTimePlaceEntryTest : SessionFixture {
  testing::SmallAtlas atlas;
};

TEST_F(BirthTimePlaceEntryTest, TimeAndPlaceTable) {
  for (const TimePlaceCase& c : CASES) {
    ScriptedKeyboard keys(c.keys);
    WatchingClock watch(screen, ERROR_ROW);
    Devices session{screen, keys, printer, watch};
    BirthData birth;
    birth.year = static_cast<float>(c.year);
    birth.month = static_cast<float>(c.month);
    birth.day = static_cast<float>(c.day);
    EnterBirthTimeAndPlace(session, birth, atlas);
    std::vector<std::string> errors;
    for (const std::string& row : watch.seenDuringPause_) {
      // Cuts the blanks off both ends. A row without text gives npos, and substr then throws, so a
      // pause with no message fails the test.
      const std::size_t first = row.find_first_not_of(' ');
      errors.push_back(row.substr(first, row.find_last_not_of(' ') + 1 - first));
      EXPECT_LE(row.size(), 80u) << c.what;
    }
    EXPECT_EQ(errors, c.errors) << c.what;
    EXPECT_EQ(Text(ERROR_ROW), "") << c.what << ": the message is blanked again";
    EXPECT_EQ(keys.Pending(), 0u) << c.what;
    // No name and minute 0 together stand for nothing stored, so a case with coordinates needs a
    // time other than 00:00.
    if (c.placeName.empty() && c.minuteOfDay == 0) {
      EXPECT_FALSE(birth.time) << c.what;
      EXPECT_FALSE(birth.place) << c.what;
      continue;
    }
    // Both are dereferenced below, so a missing one ends the test, later cases included.
    ASSERT_TRUE(birth.time && birth.place) << c.what;
    EXPECT_EQ(birth.place->name, c.placeName) << c.what;
    EXPECT_EQ(birth.time->minuteOfDay, c.minuteOfDay) << c.what;
    EXPECT_EQ(birth.time->utcOffsetSeconds, c.utcOffsetSeconds) << c.what;
    EXPECT_EQ(birth.time->abbreviation, c.abbreviation) << c.what;
  }
}

// The fields stand under the name, green prompts, and the question in yellow.
TEST_F(BirthTimePlaceEntryTest, FieldsStandUnderTheName) {
  ScriptedKeyboard keys("1430Ulm, DE\rY");
  Devices session{screen, keys, printer, clock};
  BirthData birth;
  birth.year = 2010;
  birth.month = 7;
  birth.day = 20;
  EnterBirthTimeAndPlace(session, birth, atlas);
  EXPECT_EQ(Text(18), "    Hour of Birth on the Local Clock (0-23) 14");
  EXPECT_EQ(Text(19), "    Minute of Birth (0-59) 30");
  // The place field has 40 cells: 7 typed characters and 33 squares. Hour and minute fill their
  // two cells, so no square is left on those rows.
  EXPECT_EQ(Text(20), "    Place of Birth (Empty: 0 h UT) Ulm, DE" + std::string(33, '\xFE'));
  EXPECT_EQ(Fg(18, 5), colour::GREEN);
  EXPECT_EQ(Fg(20, 5), colour::GREEN);
}

}  // namespace
}  // namespace zg
