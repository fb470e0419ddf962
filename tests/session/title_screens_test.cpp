/*
 * Checks the opening and closing screens: the logo between its two rules, the feature list, the
 * colours and the state the screen is left in. The title screen can be read after the call
 * returns, but the first closing screen is replaced by the farewell, so it is copied while the
 * program waits for a key.
 */
#include "session/title_screens.h"

#include "session/product_logo.h"
#include "session/session_fixture.h"

namespace zg {
namespace {

struct TitleScreensTest : SessionFixture {
  void ExpectFrame() {
    EXPECT_EQ(screen.Border(), 3);
    EXPECT_EQ(screen.At(1, 1).background, 3);
    for (int row : {2, 8}) {
      EXPECT_EQ(Text(row), " " + std::string(76, '\xC4')) << row;
      EXPECT_EQ(Fg(row, 2), 0);
    }
    for (int i = 0; i < LOGO_ROW_COUNT; ++i) {
      // Text drops trailing blanks, so this comparison needs logo rows that end in a visible
      // character.
      EXPECT_EQ(Text(3 + i), std::string(LOGO_ROWS[i])) << i;
      // Each logo row starts with two blanks, so column 3 is the first that can hold a block.
      EXPECT_EQ(Fg(3 + i, 3), 14);
    }
  }
};

TEST_F(TitleScreensTest, LogoRowsFollowTheBlockLetterRules) {
  for (std::string_view row : LOGO_ROWS) {
    EXPECT_EQ(row.substr(0, 2), "  ");
    EXPECT_GE(row.size(), 74u);
    EXPECT_LE(row.size(), 76u);
    for (char ch : row) {
      EXPECT_TRUE(ch == ' ' || ch == '\xDB' || ch == '\xDC' || ch == '\xDF');
    }
  }
}

TEST_F(TitleScreensTest, TitleScreen) {
  keyboard.Type("x");
  ShowTitleScreen(devices);
  ExpectFrame();
  EXPECT_EQ(Text(10), std::string(22, ' ') + "* * * *   F E A T U R E S  * * * *");
  EXPECT_EQ(Fg(10, 23), 1);
  EXPECT_EQ(Text(13, 5), "o Precision Astronomical Data for Birthdates from A.D. 1900 to 1999.");
  EXPECT_EQ(Text(18, 5), "o Accurate to a Minimum of Eight Decimal Places for All Calculations.");
  for (int row = 12; row <= 18; ++row) {
    EXPECT_EQ(Text(row).substr(0, 6), "    o ") << row;
    EXPECT_EQ(Fg(row, 5), 0);
  }
  // The features end on row 18, and nothing may stand between them and the key prompt.
  for (int row = 19; row <= 23; ++row) EXPECT_EQ(Text(row), "") << row;
  EXPECT_EQ(Text(24), std::string(27, ' ') + "Press Any Key To Continue");
  EXPECT_EQ(Fg(24, 28), 4);
  EXPECT_EQ(keyboard.Pending(), 0u);
}

TEST_F(TitleScreensTest, ClosingScreensEndOnTheFarewellLine) {
  Screen seen;
  // Copies the screen whenever a key is asked for, and always answers at once. If several keys
  // were asked for, the last copy would remain.
  struct Snapshot : Keyboard {
    Screen& screen;
    Screen& copy;
    Snapshot(Screen& s, Screen& c) : screen(s), copy(c) {}
    Key Poll() override { return Wait(); }
    Key Wait() override {
      copy = screen;
      return "k";
    }
  } snapshot(screen, seen);
  Devices session{screen, snapshot, printer, clock};
  ShowClosingScreens(session);

  EXPECT_EQ(seen.RowText(10).substr(17, 45), "* * * *  E N D   O F   S E S S I O N  * * * *");
  // The first screen writes "For" and the final line "for", so the two texts cannot be mistaken
  // for each other.
  EXPECT_EQ(seen.RowText(12).substr(24, 30), "Thank You For Using Zenithgram");
  EXPECT_EQ(seen.At(12, 25).foreground, 1);
  EXPECT_EQ(seen.At(24, 28).foreground, 1);
  EXPECT_EQ(seen.Border(), 3);

  EXPECT_EQ(Text(12), std::string(24, ' ') + "Thank You for Using Zenithgram");
  EXPECT_EQ(Fg(12, 25), 2);
  EXPECT_EQ(screen.At(1, 1).background, 0);
  EXPECT_EQ(screen.Border(), 0);
  EXPECT_EQ(screen.CursorRow(), 12);
  // The farewell has 30 characters from column 25, so the cursor rests in column 55, directly
  // after it.
  EXPECT_EQ(screen.CursorColumn(), 55);
}

}  // namespace
}  // namespace zg
