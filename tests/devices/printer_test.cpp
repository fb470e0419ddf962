#include "devices/printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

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

// A text made in place stands for its copy: the printer made it where the line
// end it needs first would go.
struct MadeText {
  static constexpr std::size_t MOST = 100;
  std::string text;
  std::size_t WriteTo(char* at) const {
    text.copy(at, text.size());
    return text.size();
  }
};

// Written whole, in pieces or made in place, a text gives the same bytes from
// any column: within the line, up to its end, beyond it and over two lines.
TEST(PrinterTextsTest, PiecesAndTextsMadeInPlaceLandAsTheWholeText) {
  const int startColumns[] = {1, 40, 75, 80};
  const std::size_t lengths[] = {0, 1, 5, 6, 40, 79, 80, 81, 100};
  for (int start : startColumns) {
    for (std::size_t length : lengths) {
      std::string text;
      for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
      const std::string_view all = text;
      MemoryPrinterDestination whole;
      MemoryPrinterDestination pieces;
      MemoryPrinterDestination made;
      Printer wholePrinter(whole);
      Printer piecesPrinter(pieces);
      Printer madePrinter(made);
      for (Printer* printer : {&wholePrinter, &piecesPrinter, &madePrinter})
        printer->MoveToColumn(start);
      wholePrinter.Write(text);
      piecesPrinter.WriteJoined({all.substr(0, length / 3), all.substr(length / 3, 1),
                                 all.substr(std::min(length, length / 3 + 1))});
      madePrinter.WriteMade(MadeText{text});
      for (Printer* printer : {&wholePrinter, &piecesPrinter, &madePrinter}) {
        printer->Write("|");
        printer->ReportComplete();
      }
      EXPECT_EQ(pieces.Bytes(), whole.Bytes()) << "column " << start << ", length " << length;
      EXPECT_EQ(made.Bytes(), whole.Bytes()) << "column " << start << ", length " << length;
      EXPECT_EQ(piecesPrinter.Column(), wholePrinter.Column());
      EXPECT_EQ(madePrinter.Column(), wholePrinter.Column());
    }
  }
}

}  // namespace
}  // namespace zg
