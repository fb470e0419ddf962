/*
 * Checks the text screen of 25 rows and 80 columns: where the cursor goes, when a write ends the
 * line first, and what scrolling, colours and clearing do to the cells. Text that does not fit the
 * rest of a row starts on the next one, and column moves follow a similar rule. The tests set the
 * cursor, write, and then read back cells or rows.
 */
#include "devices/screen.h"

#include <gtest/gtest.h>

#include <string>

namespace zg {
namespace {

// For a blank row find_last_not_of gives npos, and adding 1 wraps it to 0, so the result is an
// empty string.
std::string Row(const Screen& screen, int row) {
  std::string text = screen.RowText(row);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(ScreenTest, WriteThatDoesNotFitEndsTheLineFirst) {
  struct Case {
    int startColumn;
    int length;
    int expectedRow;
    int expectedStartColumn;
  };
  const Case cases[] = {
      {1, 80, 5, 1},    // exactly a row fits
      {41, 40, 5, 41},  // exactly the rest of the row fits
      {42, 40, 6, 1},   // one too many: the text starts on the next row
      {1, 81, 6, 1},    // longer than a row: ended first even on an empty row
  };
  for (const Case& c : cases) {
    Screen screen;
    screen.MoveCursor(5, c.startColumn);
    screen.Write(std::string(c.length, 'x'));
    EXPECT_EQ(screen.At(c.expectedRow, c.expectedStartColumn).ch, 'x')
        << c.startColumn << "+" << c.length;
    // The cell to the left must be blank, which shows that the text did not start earlier; column
    // 1 has no such cell.
    if (c.expectedStartColumn > 1) {
      EXPECT_EQ(screen.At(c.expectedRow, c.expectedStartColumn - 1).ch, ' ');
    }
  }
}

TEST(ScreenTest, LongTextContinuesOnTheNextRowsAndEndLineAfterAFullRowAddsNoEmptyRow) {
  Screen screen;
  screen.MoveCursor(8, 30);
  // From column 30 the text does not fit, so row 8 stays empty. It then fills rows 9 and 10 and
  // leaves 166 - 160 = 6 characters on row 11, with the cursor at column 7.
  screen.Write(std::string(166, 'a'));
  EXPECT_EQ(Row(screen, 8), "");
  EXPECT_EQ(Row(screen, 9), std::string(80, 'a'));
  EXPECT_EQ(Row(screen, 10), std::string(80, 'a'));
  EXPECT_EQ(Row(screen, 11), std::string(6, 'a'));
  EXPECT_EQ(screen.CursorColumn(), 7);

  screen.MoveCursor(14, 1);
  screen.Write(std::string(80, 'b'));
  screen.EndLine();
  EXPECT_EQ(screen.CursorRow(), 15);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST(ScreenTest, EndLineOnTheLastRowScrollsUp) {
  Screen screen;
  screen.MoveCursor(1, 1);
  screen.Write("top");
  screen.MoveCursor(25, 1);
  screen.Write("bottom");
  screen.EndLine();
  EXPECT_EQ(screen.CursorRow(), 25);
  EXPECT_EQ(Row(screen, 24), "bottom");
  EXPECT_EQ(Row(screen, 25), "");
  EXPECT_EQ(Row(screen, 1), "");

  screen.MoveCursor(25, 75);
  // Ten characters from column 75 would reach column 84, so the screen scrolls once more and
  // "bottom" moves from row 24 to row 23.
  screen.Write("0123456789");  // does not fit: scrolls before writing
  EXPECT_EQ(Row(screen, 23), "bottom");
  EXPECT_EQ(Row(screen, 25), "0123456789");
}

TEST(ScreenTest, MoveToColumnFollowsTheWrapRule) {
  struct Case {
    int from;
    int argument;
    int expectedRow;
    int expectedColumn;
  };
  // Columns above 80 wrap: 85 gives 85 - 80 = 5 and 256 gives 256 - 240 = 16. Zero and negative
  // arguments count as 1, so from column 3 the argument -4 lies behind the cursor and ends the
  // line first.
  const Case cases[] = {
      {1, 5, 3, 5},  {5, 5, 3, 5},    {10, 5, 4, 5},   // beyond: line ended first
      {1, 85, 3, 5}, {1, 256, 3, 16}, {1, 257, 3, 1},  // 256 wraps, above counts as 1
      {1, 0, 3, 1},  {3, -4, 4, 1},
  };
  for (const Case& c : cases) {
    Screen screen;
    screen.MoveCursor(3, c.from);
    screen.MoveToColumn(c.argument);
    EXPECT_EQ(screen.CursorRow(), c.expectedRow) << c.from << " to " << c.argument;
    EXPECT_EQ(screen.CursorColumn(), c.expectedColumn) << c.from << " to " << c.argument;
  }
}

TEST(ScreenTest, ColoursBlinkAndClear) {
  Screen screen;
  screen.SetColours(14, 3, 3);
  screen.Clear();
  EXPECT_EQ(screen.At(25, 80).background, 3);
  EXPECT_EQ(screen.Border(), 3);
  // A foreground of 16 or more means blinking: 20 is 16 + 4, so the cell holds colour 4 with blink
  // set.
  screen.SetForeground(20);
  screen.MoveCursor(10, 16);
  screen.Write("A");
  const Cell& cell = screen.At(10, 16);
  EXPECT_EQ(cell.foreground, 4);
  EXPECT_TRUE(cell.blink);
  EXPECT_EQ(cell.background, 3);
  EXPECT_EQ(screen.CursorColumn(), 17);
}

TEST(ScreenTest, RowVersionsTellWhichRowsChanged) {
  Screen screen;
  auto before3 = screen.RowVersion(3);
  auto before4 = screen.RowVersion(4);
  screen.MoveCursor(3, 1);
  screen.Write("x");
  EXPECT_NE(screen.RowVersion(3), before3);
  EXPECT_EQ(screen.RowVersion(4), before4);
}

}  // namespace
}  // namespace zg
