/*
 * Checks how the printer lays text out on lines of 80 columns and when the bytes reach their
 * destination. The printer tracks its column, and that column decides whether a write or a column
 * move ends the line first. A destination in memory records the bytes, so the tests compare them
 * exactly, line ends included.
 */
#include "devices/printer.h"

#include <gtest/gtest.h>

#include <string>

#include "support/memory_printer_destination.h"

namespace zg {
namespace {

// The paper is declared first so that it is built before the printer that writes to it and
// destroyed after it.
struct PrinterFixture : ::testing::Test {
  MemoryPrinterDestination paper;
  Printer printer{paper};
};

TEST_F(PrinterFixture, LineEndsAreCrLfAndAFullLineEndsItself) {
  printer.Write(std::string(80, 'x'));
  EXPECT_EQ(printer.Column(), 1);
  printer.EndLine();  // right after exactly 80 characters: an empty line
  printer.Write("ab");
  printer.EndLine();
  // The first line end comes from the 80th character, the second from the EndLine call on the line
  // that is then empty.
  EXPECT_EQ(paper.Bytes(), std::string(80, 'x') + "\r\n\r\nab\r\n");
}

TEST_F(PrinterFixture, TextThatDoesNotFitEndsTheLineFirst) {
  printer.Write(std::string(53, 'h'));
  printer.Write(std::string(28, 'n'));  // 53 + 28 > 80
  printer.EndLine();
  EXPECT_EQ(paper.Bytes(), std::string(53, 'h') + "\r\n" + std::string(28, 'n') + "\r\n");
}

TEST_F(PrinterFixture, LongTextAtColumnOneIsPrecededByAnEmptyLine) {
  // 166 characters exceed 80 even from column 1, so the line is ended before any are written; they
  // then split into 80 + 80 + 6.
  printer.Write(std::string(166, 's'));
  printer.EndLine();
  EXPECT_EQ(paper.Bytes(), "\r\n" + std::string(80, 's') + "\r\n" + std::string(80, 's') + "\r\n" +
                               std::string(6, 's') + "\r\n");
}

TEST_F(PrinterFixture, MoveToColumn) {
  printer.MoveToColumn(5);
  printer.Write("ab");      // columns 5 and 6
  printer.MoveToColumn(7);  // already there: nothing written
  printer.Write("c");
  printer.MoveToColumn(3);  // beyond: the line is ended first
  printer.Write("d");
  printer.EndLine();
  EXPECT_EQ(paper.Bytes(), "    abc\r\n  d\r\n");
}

TEST_F(PrinterFixture, PageBreakIsFormFeedThenLineEnd) {
  printer.Write("x");
  printer.EndLine();
  printer.PageBreak();
  EXPECT_EQ(paper.Bytes(), "x\r\n\f\r\n");
  EXPECT_EQ(printer.Column(), 1);
}

// The destination sees whole lines as they end, or whole reports; whatever is
// left of a line goes with the report's end.
TEST(PrinterHandOverTest, BytesReachTheDestinationInWholeLinesOrWholeReports) {
  struct Case {
    PrinterHandOver handOver;
    std::string afterWrite;
    std::string afterEndLine;
  };
  const Case cases[] = {
      {PrinterHandOver::LINES, "", "ab\r\n"},
      {PrinterHandOver::WHOLE_REPORTS, "", ""},
  };
  for (const Case& c : cases) {
    MemoryPrinterDestination paper;
    Printer printer(paper, c.handOver);
    printer.Write("ab");
    EXPECT_EQ(paper.Bytes(), c.afterWrite);
    printer.EndLine();
    EXPECT_EQ(paper.Bytes(), c.afterEndLine);
    // Moving from column 1 to column 3 leaves two spaces on an unfinished line, which must still
    // be handed over when the report completes.
    printer.MoveToColumn(3);
    printer.ReportComplete();
    EXPECT_EQ(paper.Bytes(), "ab\r\n  ");
    EXPECT_EQ(paper.ReportsCompleted(), 1);
  }
}

}  // namespace
}  // namespace zg
