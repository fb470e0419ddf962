/*
 * Feeds scripted keystrokes to the birth date and name entries and checks the stored BirthData,
 * the screen and the beeps. Each table case builds its own keyboard and Devices over the fixture's
 * one screen, so a later case starts on what an earlier one left there. WatchingClock collects
 * what the message row showed while the entry paused, because the message is blanked before the
 * entry returns. The scripts end in Y or y, the answer that closes an entry, and no key may be
 * left pending afterwards.
 */
#include "session/birth_entry.h"

#include "session/session_fixture.h"
#include "support/scripted_keyboard.h"

namespace zg {
namespace {

struct DateCase {
  std::string keys;
  float year, month, day;
  int beeps;
  int yearErrors;  // times the red range message stood on row 11 during the pause
};

// In "55\r13\r0\r9\r31\r30Y" two digits fill the month, so 13 is refused at once (beep 1) and its
// Enter counts as an empty month (2); 0 is refused (3), 9 stands, 31 is refused for September (4),
// its Enter is an empty day (5), and 30 is taken. A refused year costs two beeps and one message,
// so 1899, 2001 and 9999 in a row give 6 and 3.
const DateCase DATE_CASES[] = {
    {"55\r3\r5\rY", 1955, 3, 5, 0, 0},
    {"99\r1231Y", 1999, 12, 31, 0, 0},  // two digits need no Enter
    {"1\r1\r1\rY", 1901, 1, 1, 0, 0},
    {"00\r19001\r1\rY", 1900, 1, 1, 0, 0},   // 00 re-prompts silently; 4 digits need no Enter
    {"\r20002\r29\rY", 2000, 2, 29, 0, 0},   // an empty year re-prompts silently
    {"00996\r30\ry", 1999, 6, 30, 0, 0},     // leading zeros; lower-case answer
    {"100\r19553\r5\rY", 1955, 3, 5, 2, 1},  // the century rule is for 1..99 only
    {"18992001999919553\r5\rY", 1955, 3, 5, 6, 3},
    {"1955\r3\r5\rY", 1955, 3, 5, 1, 0},  // Enter after four digits: empty month
    {"55\r2\r3028Y", 1955, 2, 28, 1, 0},
    {"01\r2\r29\rY", 1901, 2, 29, 0, 0},  // 29 February in a common year
    {"55\r4\r310\r30Y", 1955, 4, 30, 2, 0},
    {"55\r13\r0\r9\r31\r30Y", 1955, 9, 30, 5, 0},  // Enters after full fields beep
    {"55\r3\r5\rN60\r1\r2\rY", 1960, 1, 2, 0, 0},  // N asks the year again
    {"55\r3\r5\rx\rY", 1955, 3, 5, 0, 0},          // anything but Y or N asks again
};

struct BirthEntryTest : SessionFixture {};

TEST_F(BirthEntryTest, DateEntryTable) {
  for (const DateCase& c : DATE_CASES) {
    ScriptedKeyboard keys(c.keys);
    WatchingClock watch(screen);
    Devices session{screen, keys, printer, watch};
    BirthData birth;
    EnterBirthDate(session, birth);
    EXPECT_EQ(birth.year, c.year) << c.keys;
    EXPECT_EQ(birth.month, c.month) << c.keys;
    EXPECT_EQ(birth.day, c.day) << c.keys;
    EXPECT_EQ(watch.Beeps(), c.beeps) << c.keys;
    ASSERT_EQ(static_cast<int>(watch.seenDuringPause_.size()), c.yearErrors) << c.keys;
    for (const std::string& row : watch.seenDuringPause_) {
      // The message is 41 characters from column 20, hence offset 19.
      EXPECT_EQ(row.substr(19, 41), "ERROR: Date Must Be Between 1900 and 2000");
    }
    EXPECT_EQ(Text(11), "") << "the message is blanked again";
    EXPECT_EQ(keys.Pending(), 0u) << c.keys;
  }
}

// The true sky's dates: 1800 to 2399, and 29 February in the Gregorian leap years only.
TEST_F(BirthEntryTest, TrueSkyDatesSpanTheLibrarysFilesInTheGregorianCalendar) {
  // "1799240020000229Y" splits into 1799 and 2400, both refused with two beeps and a message, then
  // 2000, 02 and 29: 4 beeps, 2 messages.
  const DateCase cases[] = {
      {"18000101Y", 1800, 1, 1, 0, 0},
      {"23991231Y", 2399, 12, 31, 0, 0},
      {"2010\r3\r14Y", 2010, 3, 14, 1, 0},
      {"1799240020000229Y", 2000, 2, 29, 4, 2},  // 2000 is a leap year
      {"1900022928Y", 1900, 2, 28, 1, 0},        // 1900 is not: the 29th beeps
  };
  for (const DateCase& c : cases) {
    ScriptedKeyboard keys(c.keys);
    WatchingClock watch(screen);
    Devices session{screen, keys, printer, watch};
    BirthData birth;
    EnterBirthDate(session, birth, TRUE_SKY_DATES);
    EXPECT_EQ(birth.year, c.year) << c.keys;
    EXPECT_EQ(birth.month, c.month) << c.keys;
    EXPECT_EQ(birth.day, c.day) << c.keys;
    EXPECT_EQ(watch.Beeps(), c.beeps) << c.keys;
    ASSERT_EQ(static_cast<int>(watch.seenDuringPause_.size()), c.yearErrors) << c.keys;
    for (const std::string& row : watch.seenDuringPause_) {
      EXPECT_EQ(row.substr(19, 41), "ERROR: Date Must Be Between 1800 and 2399");
    }
  }
}

TEST_F(BirthEntryTest, DateScreenTextsPositionsAndColours) {
  keyboard.Type("55\r3\r5\rY");
  BirthData birth;
  EnterBirthDate(devices, birth);
  EXPECT_EQ(Text(2), std::string(29, ' ') + "Z E N I T H G R A M");
  EXPECT_EQ(Fg(2, 30), 14);
  // The prompt takes 50 columns, so the four-cell year field starts at 51; squares (0xFE) mark the
  // cells not typed in.
  EXPECT_EQ(Text(10), "    Enter Subjects Year of Birth (Example : 1955) 55\xFE\xFE");
  EXPECT_EQ(Fg(10, 5), 2);
  EXPECT_EQ(Fg(10, 51), 14);
  EXPECT_EQ(Text(12), "    Month of Birth (1-12) 3\xFE");
  EXPECT_EQ(Text(14), "    Day of Birth 5\xFE");
  EXPECT_EQ(Text(16), std::string(21, ' ') + "Are the Above Dates Correct? [Y/N] Y");
  EXPECT_EQ(Fg(16, 22), 14);
  EXPECT_EQ(screen.Background(), 0);
  EXPECT_EQ(screen.Border(), 0);
}

TEST_F(BirthEntryTest, ARefusedYearShowsTheRedMessageThenBlanksIt) {
  keyboard.Type("2001");
  keyboard.Type("55\r3\r5\rY");
  BirthData birth;
  EnterBirthDate(devices, birth);
  ASSERT_EQ(clock.seenDuringPause_.size(), 1u);
  EXPECT_EQ(clock.Events().front(), "beep");
  // The repeated prompt draws its squares again over the old digits.
  EXPECT_EQ(Text(10, 51), "55\xFE\xFE");
}

// The name is kept in capitals, while the screen shows the letters as typed; characters that are
// refused reach neither.
struct NameCase {
  std::string keys;
  std::string stored;
  std::string shown;
};

TEST_F(BirthEntryTest, NameEntryTable) {
  const NameCase cases[] = {
      {"Jane Doe\rY", "JANE DOE", "Jane Doe"},
      {"\rY", "", ""},
      {"o'neil-x!\rY", "ONEILX", "oneilx"},
      {"abcdefghijklmnopqrstuvwxyzabcdY", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD",
       "abcdefghijklmnopqrstuvwxyzabcd"},  // 30 characters end the entry without Enter
      {"ann\rNbo\rY", "BO", "bo"},
  };
  for (const NameCase& c : cases) {
    ScriptedKeyboard keys(c.keys);
    Devices session{screen, keys, printer, clock};
    BirthData birth{1955, 3, 5, ""};
    EnterPersonName(session, birth);
    EXPECT_EQ(birth.personName, c.stored) << c.keys;
    // With 5 March 1955 the prompt is 39 characters long, so the field starts at offset 39.
    std::string field = screen.RowText(16).substr(39, c.shown.size());
    EXPECT_EQ(field, c.shown) << c.keys;
    // EnterBirthTimeAndPlace asks the hour on this same row, so nothing may be left of the
    // question.
    EXPECT_EQ(Text(18), "") << "the name question is blanked";
    EXPECT_EQ(keys.Pending(), 0u);
  }
}

TEST_F(BirthEntryTest, NameLineEndsRightBeforeTheField) {
  struct Case {
    BirthData birth;
    std::string line;
  };
  const Case cases[] = {
      {{1955, 3, 5, ""}, "Name of Person Born On March 5 , 1955  "},
      {{1955, 3, 15, ""}, "Name of Person Born On March 15 , 1955  "},
      {{2000, 11, 30, ""}, "Name of Person Born On November 30 , 2000  "},
  };
  for (const Case& c : cases) {
    ScriptedKeyboard keys("\rY");
    Devices session{screen, keys, printer, clock};
    BirthData birth = c.birth;
    EnterPersonName(session, birth);
    EXPECT_EQ(screen.RowText(16).substr(0, c.line.size()), c.line);
    // The field moves with the date: the 39 characters for March 5 put its first square in column
    // 40, the 43 for November 30 in column 44. The name is left empty so that the square is still
    // there.
    EXPECT_EQ(screen.At(16, static_cast<int>(c.line.size()) + 1).ch, 0xFE) << c.line;
    EXPECT_EQ(Fg(16, 1), 2);
  }
}

}  // namespace
}  // namespace zg
