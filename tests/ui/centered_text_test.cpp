/*
 * Checks how text is centred on an 80-column screen and on the printer, and which cells clearing
 * rows touches. Screen tests read the cells and cursor back, while printer tests compare the exact
 * bytes that reach an in-memory destination. Columns count from 1 but substr from 0, so column 28
 * is index 27.
 */
#include "ui/centered_text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/memory_printer_destination.h"

namespace zg {
namespace {

TEST(CentredTextTest, StartColumnRoundsHalvesToEven) {
  struct Case {
    int length;
    int column;
  };
  const Case cases[] = {{25, 28}, {19, 30}, {35, 22}, {33, 24}, {45, 18},
                        {76, 2},  {77, 2},  {29, 26}, {28, 26}, {0, 40}};
  for (const Case& c : cases) EXPECT_EQ(CentredColumn(c.length), c.column) << c.length;
}

TEST(CentredTextTest, PrintCenteredLeavesTheCursorBehindTheText) {
  Screen screen;
  PrintCentered(screen, "Press Any Key To Continue", 24);
  EXPECT_EQ(screen.RowText(24).substr(27, 25), "Press Any Key To Continue");
  EXPECT_EQ(screen.CursorRow(), 24);
  // 25 characters from column 28 end in column 52.
  EXPECT_EQ(screen.CursorColumn(), 53);
}

TEST(CentredTextTest, ClearRowsLeavesTheRowsAboveAndColumn80) {
  Screen screen;
  for (int row = 1; row <= 25; ++row) {
    screen.MoveCursor(row, 1);
    screen.Write(std::string(79, '#'));
    screen.Write("!");
  }
  // A new background shows that the cleared cells take the current colours.
  screen.SetColours(7, 3, 0);
  ClearRows(screen, 5);
  EXPECT_EQ(screen.RowText(4), std::string(79, '#') + "!");
  for (int row = 5; row <= 24; ++row) {
    EXPECT_EQ(screen.RowText(row), std::string(79, ' ') + "!") << row;
    EXPECT_EQ(screen.At(row, 1).background, 3);
  }
  EXPECT_EQ(screen.RowText(25), std::string(79, '#') + "!");
}

TEST(CentredTextTest, PrinterLinesAreCentredAndBlankLinesCounted) {
  MemoryPrinterDestination paper;
  Printer printer(paper);
  PrinterBlankLines(printer, 2);
  PrinterBlankLines(printer, 0);
  PrintCenteredOnPrinter(printer, "* * * *   N O T E   * * * *");  // 27 characters: column 26
  printer.Write(std::string(50, 'x'));
  PrintCenteredOnPrinter(printer, "abc");  // already beyond column 38: a new line first
  EXPECT_EQ(paper.Bytes(), "\r\n\r\n" + std::string(25, ' ') + "* * * *   N O T E   * * * *\r\n" +
                               std::string(50, 'x') + "\r\n" + std::string(37, ' ') + "abc\r\n");
}

}  // namespace
}  // namespace zg
