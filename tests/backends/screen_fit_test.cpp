// An 80 x 24 terminal shows the screen while its last row holds nothing.
#include "backends/terminal/screen_fit.h"

#include <gtest/gtest.h>

namespace zg {
namespace {

// A screen as the title screen leaves it: cyan to the bottom, text above row 25.
Screen TitleLike() {
  Screen screen;
  screen.SetColours(14, 3, 3);
  screen.Clear();
  screen.MoveCursor(24, 28);
  screen.Write("Press Any Key To Continue");
  return screen;
}

TEST(ScreenFitTest, TheLastRowIsLeftOutOnlyWhenNothingWouldBeHidden) {
  Screen screen = TitleLike();
  EXPECT_TRUE(LastRowCanBeLeftOut(screen));
  EXPECT_TRUE(TerminalFits(screen, 80, 24));
  EXPECT_TRUE(TerminalFits(screen, 120, 24));
  EXPECT_FALSE(TerminalFits(screen, 80, 23));
  EXPECT_FALSE(TerminalFits(screen, 79, 25));

  Screen text = TitleLike();  // a character in the last row
  text.MoveCursor(25, 80);
  text.Write("x");
  text.MoveCursor(1, 1);
  EXPECT_FALSE(TerminalFits(text, 80, 24));
  EXPECT_TRUE(TerminalFits(text, 80, 25));

  Screen cursor = TitleLike();  // the cursor waits in the last row
  cursor.MoveCursor(25, 1);
  EXPECT_FALSE(TerminalFits(cursor, 80, 24));

  Screen background = TitleLike();  // blanks of another background than the row above
  background.SetColours(14, 0, 3);
  background.MoveCursor(25, 10);
  background.Write(" ");
  background.MoveCursor(1, 1);
  EXPECT_FALSE(LastRowCanBeLeftOut(background));
}

}  // namespace
}  // namespace zg
