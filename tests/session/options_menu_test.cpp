/*
 * Feeds scripted keys to ChooseReportOption and checks which option comes back, which keys stay
 * unread, that no beep sounds and what the screen then shows. The key cases bring their own
 * keyboard and clock, while the layout test uses the fixture's devices and reads rows back through
 * Text and Fg.
 */
#include "session/options_menu.h"

#include "session/session_fixture.h"
#include "support/fake_clock.h"
#include "support/scripted_keyboard.h"

namespace zg {
namespace {

struct OptionsMenuTest : SessionFixture {};

TEST_F(OptionsMenuTest, WrongChoicesRepeatThePromptSilently) {
  struct Case {
    std::string keys;
    ReportOption option;
    std::size_t left;
  };
  const Case cases[] = {
      {"3", ReportOption::CHART_AND_READING, 0},  // a digit ends the entry at once
      {"73", ReportOption::CHART_AND_READING, 0},
      {"\r0697x1", ReportOption::FULL_REPORT,
       0},  // Enter alone, 0 and 6 to 9 are refused, letters ignored
      {"5\r", ReportOption::READING_ON_SCREEN,
       1},  // an Enter after the digit stays for the next step
  };
  for (const Case& c : cases) {
    ScriptedKeyboard keys(c.keys);
    FakeClock quiet;
    // Keyboard and clock are new for each case, so Pending and Beeps count that case alone.
    Devices session{screen, keys, printer, quiet};
    EXPECT_EQ(ChooseReportOption(session), c.option) << c.keys;
    EXPECT_EQ(keys.Pending(), c.left) << c.keys;
    EXPECT_EQ(quiet.Beeps(), 0);
  }
}

TEST_F(OptionsMenuTest, MenuTextsRowsAndColours) {
  // No choice stands on row 15, so this text would survive there if the menu did not clear the
  // screen first.
  screen.MoveCursor(15, 1);
  screen.Write("left over from the name entry");
  keyboard.Type("7");
  keyboard.Type("2");
  ChooseReportOption(devices);
  EXPECT_EQ(Text(9), std::string(25, ' ') + "* * *  OUTPUT OPTIONS  * * *");
  EXPECT_EQ(Text(10), std::string(25, ' ') + std::string(29, '\xC4'));
  EXPECT_EQ(Fg(9, 26), 11);
  // The rule starts after 25 blanks and is 29 wide: column 54 is its last cell.
  EXPECT_EQ(Fg(10, 54), 11);
  const std::pair<int, std::string> choices[] = {
      {12, "1) Print Full Report"},
      {14, "2) Print Star Chart Only"},
      {16, "3) Print Star Chart and Basic Analysis"},
      {18, "4) Print Basic Analysis Only"},
      {20, "5) Display Only Basic Analysis On Screen"},
  };
  for (const auto& [row, text] : choices) {
    EXPECT_EQ(Text(row), std::string(19, ' ') + text);
    EXPECT_EQ(Fg(row, 20), 14);
    EXPECT_EQ(Fg(row, 23), 2);
  }
  EXPECT_EQ(Text(15), "");
  EXPECT_EQ(Text(22), std::string(29, ' ') + "Enter Your Choice [1-5] 2");
  EXPECT_EQ(Fg(22, 30), 10);
  // The echoed digit: 29 blanks, then the 25th character of the prompt.
  EXPECT_EQ(Fg(22, 54), 14);
}

}  // namespace
}  // namespace zg
