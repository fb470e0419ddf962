// A `cups:QUEUE` job on an office printer goes through CUPS's own text filter:
// run here with cupsfilter, each report comes out on exactly the sheets it was
// laid out for, its pages hold the report's lines, and the lines stand on the
// sheet's rows where the report put them (none is broken in two, also on A4).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "backends/printing/cups/cups_destination.h"
#include "devices/devices.h"
#include "session/program.h"
#include "support/fake_clock.h"
#include "support/file_contents.h"
#include "support/memory_printer_destination.h"
#include "support/pdf_test_support.h"
#include "support/scripted_keyboard.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

using testing::PageText;
using testing::RunTool;

constexpr const char* CUPSFILTER = "/usr/sbin/cupsfilter";
constexpr const char* TEXT_FILTER = "/usr/lib/cups/filter/texttopdf";
constexpr const char* A4_PPD = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";
// The rows the job options ask for, in points: 6 lines per inch from the top
// margin.
constexpr double LINE_HEIGHT = 12;
constexpr double TOP_MARGIN = 18;

// The rows of a sheet that something is printed on, counted from 1.
using PrintedRows = std::set<int>;

std::string PrinterBytes(char option) {
  ScriptedKeyboard keyboard(std::string("x55\r3\r5\rYann\rY") + option + " Nk");
  MemoryPrinterDestination paper;
  Screen screen;
  Printer printer(paper);
  FakeClock clock;
  Devices devices{screen, keyboard, printer, clock};
  RunProgram(devices);
  return paper.Bytes();
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

// The rows of the job's pages as the filter should fill them: a line end moves
// one row down, also the one right after a page break.
std::vector<PrintedRows> ExpectedRows(const std::string& jobText) {
  std::vector<PrintedRows> pages;
  for (const std::string& page : Split(jobText, '\f')) {
    PrintedRows rows;
    std::vector<std::string> lines = Split(page, '\n');
    for (std::size_t row = 0; row < lines.size(); ++row) {
      if (lines[row].find_first_not_of(" \r") != std::string::npos)
        rows.insert(static_cast<int>(row) + 1);
    }
    pages.push_back(std::move(rows));
  }
  return pages;
}

// The rows of a PDF's pages that pdftotext finds a line of text on.  The filter's
// font does not map its glyphs back to text (pdftotext reads them as other
// characters, some as blanks), so a row of such glyphs alone shows no line.
std::vector<PrintedRows> RowsInPdf(const std::string& pdf) {
  const std::string layout = RunTool({"pdftotext", "-bbox-layout", pdf, "-"}).output;
  constexpr std::string_view PAGE = "<page ";
  constexpr std::string_view LINE_TOP = "<line xMin=\"";
  constexpr std::string_view Y_MIN = "yMin=\"";
  std::vector<PrintedRows> pages;
  std::istringstream lines(layout);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) continue;
    const std::string_view item = std::string_view(line).substr(start);
    if (item.starts_with(PAGE)) {
      pages.emplace_back();
    } else if (item.starts_with(LINE_TOP) && !pages.empty()) {
      const double top = std::stod(line.substr(line.find(Y_MIN) + Y_MIN.size()));
      pages.back().insert(static_cast<int>(std::floor((top - TOP_MARGIN) / LINE_HEIGHT)) + 1);
    }
  }
  return pages;
}

// The job through the text filter into a PDF, on the given paper.
std::string Filter(const TemporaryFolder& folder, const std::string& jobText, bool a4) {
  const std::string job = folder.Path("job.txt");
  std::string pdf = folder.Path(a4 ? "a4.pdf" : "letter.pdf");
  WriteFile(job, jobText);
  // Its log lines on standard error would only clutter the test output.
  std::vector<std::string> command = {"sh",       "-c", "exec \"$0\" \"$@\" 2>/dev/null",
                                      CUPSFILTER, "-m", "application/pdf"};
  if (a4) command.insert(command.end(), {"-p", A4_PPD, "-o", "PageSize=A4"});
  for (const CupsJobOption& option : CupsPageOptions(a4 ? "a4" : "letter"))
    command.insert(command.end(), {"-o", option.name + "=" + option.value});
  command.push_back(job);
  // Its log lines on standard error would only clutter the test output.
  testing::ToolResult filtered = RunTool(command, folder.Path("cupsfilter.log"));
  EXPECT_EQ(filtered.exitStatus, 0) << "cupsfilter failed";
  WriteFile(pdf, filtered.output);
  return pdf;
}

TEST(CupsPaperTest, EachReportComesOutOnTheSheetsItWasLaidOutFor) {
  for (const char* tool : {CUPSFILTER, TEXT_FILTER}) {
    if (access(tool, X_OK) != 0)
      GTEST_SKIP() << tool << " is missing (Debian's cups and cups-filters packages)";
  }
  struct Case {
    char option;
    int sheets;
  };
  const std::vector<Case> cases = {{'1', 4}, {'2', 1}, {'3', 2}, {'4', 1}};
  TemporaryFolder folder;
  for (const Case& c : cases) {
    const std::string printed = PrinterBytes(c.option);
    const std::string jobText = CupsJobText(printed);
    // The job's pages hold the report's pages, line for line.
    std::vector<PageText> reportPages = testing::PrintoutPageTexts(printed);
    std::vector<std::string> jobPages = Split(jobText, '\f');
    ASSERT_EQ(jobPages.size(), static_cast<std::size_t>(c.sheets)) << "option " << c.option;
    for (std::size_t page = 0; page < jobPages.size(); ++page) {
      EXPECT_EQ(testing::PrintoutPageTexts(jobPages[page]),
                std::vector<PageText>{reportPages[page]})
          << "option " << c.option << " page " << page + 1;
    }
    const std::vector<PrintedRows> expected = ExpectedRows(jobText);
    for (bool a4 : {false, true}) {
      if (a4 && access(A4_PPD, R_OK) != 0) continue;
      const std::string paper = std::string("option ") + c.option + (a4 ? " on A4" : " on Letter");
      const std::string pdf = Filter(folder, jobText, a4);
      EXPECT_EQ(testing::ReadPdfFacts(pdf).pages, c.sheets) << paper;
      const std::vector<PrintedRows> shown = RowsInPdf(pdf);
      ASSERT_EQ(shown.size(), expected.size()) << paper;
      for (std::size_t page = 0; page < shown.size(); ++page) {
        EXPECT_FALSE(shown[page].empty()) << paper << " page " << page + 1;
        EXPECT_TRUE(std::includes(expected[page].begin(), expected[page].end(), shown[page].begin(),
                                  shown[page].end()))
            << paper << " page " << page + 1 << ": a line stands where the report put none";
      }
    }
  }
}

}  // namespace
}  // namespace zg
