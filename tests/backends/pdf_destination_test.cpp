#include "backends/printing/pdf_destination.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "devices/device_failure.h"
#include "devices/printer.h"
#include "support/memory_printer_destination.h"
#include "support/pdf_test_support.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

using testing::ExpectPdfShowsPrintout;
using testing::ReadPdfFacts;

constexpr const char* LETTER_SIZE = "612 x 792 pts (letter)";

// Prints through the real printer model so that the bytes are exactly a report's.
std::string PrintPage(Printer& printer, const std::string& heading, int lines) {
  MemoryPrinterDestination copy;
  Printer shadow(copy);
  for (Printer* p : {&printer, &shadow}) {
    p->Write(heading);
    p->EndLine();
    p->EndLine();
    for (int i = 1; i < lines - 1; ++i) {
      p->Write("Line " + std::to_string(i) + " \xC4\xC4\xC4 ");
      p->MoveToColumn(40);
      p->Write("\xDB\xDC\xDF column 40");
      p->EndLine();
    }
  }
  return copy.Bytes();
}

std::string PageBreak(Printer& printer) {
  printer.PageBreak();
  return "\f\r\n";
}

TEST(PdfDestination, PagesReadBackAsPrinted) {
  TemporaryFolder folder;
  std::string pdf = folder.Path("report.pdf");
  std::string printed;
  {
    PdfDestination destination(pdf);
    Printer printer(destination);
    printer.ReportStarts("Zenithgram - ADA LOVELACE");
    printed += PrintPage(printer, "STAR CHART FOR ADA LOVELACE", 30);
    printed += PageBreak(printer);
    printed += PrintPage(printer, "PRECISION DATA", 12);
    printed += PageBreak(printer);
    printer.ReportComplete();
    ExpectPdfShowsPrintout(pdf, printed);
    testing::PdfFacts facts = ReadPdfFacts(pdf);
    EXPECT_EQ(facts.pages, 2);
    EXPECT_EQ(facts.pageSize, LETTER_SIZE);
  }
  testing::ToolResult info = testing::RunTool({"pdfinfo", pdf});
  EXPECT_NE(info.output.find("Zenithgram - ADA LOVELACE"), std::string::npos) << info.output;
}

TEST(PdfDestination, PageThatOverflowsContinuesOnTheNextSheet) {
  TemporaryFolder folder;
  std::string pdf = folder.Path("long.pdf");
  PdfDestination destination(pdf);
  Printer printer(destination);
  std::string printed = PrintPage(printer, "A LONG READING", 100);
  printed += PageBreak(printer);
  printer.ReportComplete();
  EXPECT_EQ(ReadPdfFacts(pdf).pages, 2);
  ExpectPdfShowsPrintout(pdf, printed);
}

TEST(PdfDestination, EveryCompletedReportIsInTheOneFile) {
  TemporaryFolder folder;
  std::string pdf = folder.Path("session.pdf");
  PdfDestination destination(pdf);
  Printer printer(destination);
  std::string printed = PrintPage(printer, "FIRST HOROSCOPE", 20) + PageBreak(printer);
  printer.ReportComplete();
  EXPECT_EQ(ReadPdfFacts(pdf).pages, 1);
  printed += PrintPage(printer, "SECOND HOROSCOPE", 20) + PageBreak(printer);
  printed += PrintPage(printer, "ITS SECOND PAGE", 20) + PageBreak(printer);
  printer.ReportComplete();
  EXPECT_EQ(ReadPdfFacts(pdf).pages, 3);
  ExpectPdfShowsPrintout(pdf, printed);
}

TEST(PdfDestination, PagesOfAnUnfinishedReportArePublishedAtTheEnd) {
  TemporaryFolder folder;
  std::string pdf = folder.Path("cut.pdf");
  std::string printed;
  {
    PdfDestination destination(pdf);
    Printer printer(destination);
    printed = PrintPage(printer, "CUT SHORT", 10);
    EXPECT_FALSE(std::filesystem::exists(pdf)) << "nothing is published before a report completes";
  }
  ExpectPdfShowsPrintout(pdf, printed);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path("")), {}), 1)
      << "no temporary file is left behind";
}

TEST(PdfDestination, ReplacesAnOlderFileOnlyOnceSomethingIsPrinted) {
  TemporaryFolder folder;
  std::string pdf = folder.Path("old.pdf");
  std::ofstream(pdf) << "an older file";
  { PdfDestination unused(pdf); }
  EXPECT_EQ(std::filesystem::file_size(pdf), std::string("an older file").size());
  PdfDestination destination(pdf);
  Printer printer(destination);
  std::string printed = PrintPage(printer, "NEW", 5) + PageBreak(printer);
  printer.ReportComplete();
  ExpectPdfShowsPrintout(pdf, printed);
}

TEST(PdfDestination, EveryCodePage437CharacterShowsAsItsUnicodeGlyph) {
  TemporaryFolder folder;
  std::string pdf = folder.Path("glyphs.pdf");
  std::string printed;
  for (int row = 2; row < 16; ++row) {
    for (int column = 0; column < 16; ++column) {
      int code = row * 16 + column;
      // Blanks would be lost to pdftotext's spacing, and 127 is a control.
      bool unseen = code == ' ' || code == 0xFF || code == 0x7F;
      printed += unseen ? '.' : static_cast<char>(code);
      printed += ' ';
    }
    printed += "\r\n";
  }
  PdfDestination destination(pdf);
  destination.Write(printed);
  destination.ReportComplete();
  ExpectPdfShowsPrintout(pdf, printed);
  // Only the one font: none of the characters needed a stand-in.
  testing::ToolResult fonts = testing::RunTool({"pdffonts", pdf});
  std::istringstream rows(fonts.output);
  std::string row;
  std::getline(rows, row);
  std::getline(rows, row);  // the heading and its rule
  int fontCount = 0;
  for (; std::getline(rows, row); ++fontCount)
    EXPECT_NE(row.find("+DejaVuSansMono "), std::string::npos) << row;
  EXPECT_GT(fontCount, 0) << fonts.output;
}

struct FailureCase {
  const char* name;
  std::string relativePath;
  std::string reason;
};

void PrintTo(const FailureCase& failureCase, std::ostream* out) { *out << failureCase.name; }

class PdfDestinationFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(PdfDestinationFailure, IsReportedWhenTheDestinationOpens) {
  TemporaryFolder folder;
  std::filesystem::create_directory(folder.Path("a-folder.pdf"));
  std::string pdf = folder.Path(GetParam().relativePath);
  try {
    PdfDestination destination(pdf);
    FAIL() << "opened " << pdf;
  } catch (const DeviceFailure& failure) {
    EXPECT_EQ(failure.ExitStatus(), EXIT_DEVICE_FAILURE);
    std::string message = failure.what();
    EXPECT_NE(message.find(pdf), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
  }
}

const FailureCase FAILURE_CASES[] = {
    {"MissingFolder", "no-such-folder/out.pdf", "No such file or directory"},
    {"DestinationIsAFolder", "a-folder.pdf", "is a directory"},
};

INSTANTIATE_TEST_SUITE_P(Paths, PdfDestinationFailure, ::testing::ValuesIn(FAILURE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The folder vanishing while the program runs is reported when a report completes.
TEST(PdfDestination, FolderGoneLaterFailsAtReportComplete) {
  TemporaryFolder folder;
  std::string sub = folder.Path("sub");
  std::filesystem::create_directory(sub);
  PdfDestination destination(sub + "/out.pdf");
  destination.Write("TEXT\r\n");
  std::filesystem::remove(sub);
  EXPECT_THROW(destination.ReportComplete(), DeviceFailure);
  std::filesystem::create_directory(sub);
}

}  // namespace
}  // namespace zg
