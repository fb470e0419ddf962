#include "backends/printing/pdf/pdf_destination.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>

#include "backends/posix/unique_fd.h"
#include "backends/printing/paper/paper_form.h"
#include "backends/printing/pdf/pdf_run_lock.h"
#include "backends/printing/pdf/pdf_written_file.h"
#include "devices/device_failure.h"
#include "devices/printer.h"
#include "support/device_failure_matcher.h"
#include "support/file_contents.h"
#include "support/memory_printer_destination.h"
#include "support/pdf_test_support.h"
#include "support/small_tmpfs.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

using testing::ExpectPdfShowsPrintout;
using testing::ExpectValidPdf;
using testing::ReadPdfFacts;

// The text is compared whole with the page size read back from the PDF, so its rounding and the
// paper's name count too.
struct Paper {
  PaperSize size;
  const char* pdfinfoSize;  // as pdfinfo gives it
};
constexpr Paper PAPERS[] = {{PaperSize::LETTER, "612 x 792 pts (letter)"},
                            {PaperSize::A4, "595.276 x 841.89 pts (A4)"}};

// Prints through the real printer model so that the bytes are exactly a report's.
std::string PrintPage(Printer& printer, const std::string& heading, int lines) {
  // The same calls go to the caller's printer and to a shadow that prints into memory, and the
  // shadow's bytes are returned as the expected printout. The shadow is new on each call, so the
  // result holds this page alone.
  MemoryPrinterDestination copy;
  Printer shadow(copy);
  for (Printer* p : {&printer, &shadow}) {
    p->Write(heading);
    p->EndLine();
    p->EndLine();
    // The heading and the blank line take two lines, so the loop adds lines - 2 more: for 30 it
    // prints 28, which makes 30 in all.
    for (int i = 1; i < lines - 1; ++i) {
      p->Write("Line " + std::to_string(i) + " \xC4\xC4\xC4 ");
      p->MoveToColumn(40);
      p->Write("\xDB\xDC\xDF column 40");
      p->EndLine();
    }
  }
  return copy.Bytes();
}

// The shadow in PrintPage never sees this break, so its bytes are returned here for the caller to
// append to the expected printout.
std::string PageBreak(Printer& printer) {
  printer.PageBreak();
  return "\f\r\n";
}

// A sheet of printable characters in no order, which compresses badly and holds
// every character that PDF strings must escape.
std::string NoisySheet(unsigned seed) {
  // The seed alone decides the text, so a failing run can be repeated, and callers pass a new seed
  // for each sheet to get different text.
  std::minstd_rand random(seed);
  std::uniform_int_distribution<int> printable(' ', '~');
  std::string sheet;
  // Six lines and one column short of the full grid, so nothing wraps or overflows and each call
  // fills exactly one sheet.
  for (int line = 0; line < PAGE_LINES - 6; ++line) {
    for (int column = 0; column < PAGE_COLUMNS - 1; ++column)
      sheet += static_cast<char>(printable(random));
    sheet += "\r\n";
  }
  return sheet + "\f\r\n";
}

// Counts the direct entries, a lock file among them, so the expected number depends on whether a
// destination is still open. The empty braces make the end iterator.
long FilesIn(const std::string& folder) {
  return std::distance(std::filesystem::directory_iterator(folder), {});
}

// The updates in the file, its first section counted: one per report.
int UpdatesIn(const std::string& pdf) {
  const UniqueFd fd(open(pdf.c_str(), O_RDONLY | O_CLOEXEC));
  return PdfWrittenFile(fd.Get()).Sections();
}

TEST(PdfDestination, PagesReadBackAsPrintedOnEitherPaper) {
  for (const Paper& paper : PAPERS) {
    SCOPED_TRACE(paper.pdfinfoSize);
    TemporaryFolder folder;
    std::string pdf = folder.Path("report.pdf");
    std::string printed;
    {
      PdfDestination destination(pdf, paper.size);
      Printer printer(destination);
      // Parentheses and backslash have a meaning of their own inside PDF strings, so this name
      // tests the escaping in the title as well as on the page.
      printer.ReportStarts({"ADA (\\) LOVELACE", "10 December 1815"});
      printed += PrintPage(printer, "STAR CHART FOR ADA (\\) LOVELACE", 30);
      printed += PageBreak(printer);
      printed += PrintPage(printer, "PRECISION DATA", 12);
      printed += PageBreak(printer);
      printer.ReportComplete();
      // The destination is still open here: a completed report must be readable without waiting
      // for the close.
      ExpectValidPdf(pdf);
      ExpectPdfShowsPrintout(pdf, printed);
    }
    // Read after the close, so the page count also shows that closing adds no page.
    testing::PdfFacts facts = ReadPdfFacts(pdf);
    EXPECT_EQ(facts.pages, 2);
    EXPECT_EQ(facts.pageSize, paper.pdfinfoSize);
    EXPECT_EQ(facts.title, "ADA (\\) LOVELACE");
  }
}

// The glyph boxes of a sheet's text, in points from the top left corner of the
// page, as pdftotext finds them.
struct TextBox {
  // The start values are turned round so that the first word replaces all four. A page without
  // words keeps them and fails the checks for centring.
  double left = 1e9;
  double top = 1e9;
  double right = 0;
  double bottom = 0;
};

TextBox BoxOfText(const std::string& pdf) {
  std::istringstream layout(testing::RunTool({"pdftotext", "-bbox", pdf, "-"}).output);
  TextBox box;
  // Skips the key and the two characters behind it, 4 + 2 for xMin, and stod stops at the closing
  // quote. The key must be on the line, because a failed find is not noticed here.
  auto number = [](const std::string& line, const std::string& key) {
    return std::stod(line.substr(line.find(key + "=\"") + key.size() + 2));
  };
  for (std::string line; std::getline(layout, line);) {
    // Other lines of the output carry no word box, and number needs its keys to be there.
    if (line.find("<word ") == std::string::npos) continue;
    box.left = std::min(box.left, number(line, "xMin"));
    box.top = std::min(box.top, number(line, "yMin"));
    box.right = std::max(box.right, number(line, "xMax"));
    box.bottom = std::max(box.bottom, number(line, "yMax"));
  }
  return box;
}

// A sheet filled to its last column and line stands centred on the paper, clear
// of 0.33 inch at every edge, and fills the room it has on A4's narrow
// width and on US Letter's short height.
TEST(PdfDestination, FullGridStandsCentredWithinThePrintableMargins) {
  // 0.33 inch is 23.76 points; the 0.01 taken off leaves 23.75 and room for rounding in the tool's
  // figures.
  constexpr double LEAST_MARGIN = 0.33 * 72.0 - 0.01;  // points
  constexpr double CLOSE = 2.0;                        // points
  std::string sheet;
  // Rows of exactly PAGE_COLUMNS characters do not wrap, and PAGE_LINES of them do not overflow,
  // so the sheet stays a single page, as asserted below.
  for (int line = 0; line < PAGE_LINES; ++line) sheet += std::string(PAGE_COLUMNS, 'M') + "\r\n";
  for (const Paper& paper : PAPERS) {
    SCOPED_TRACE(paper.pdfinfoSize);
    TemporaryFolder folder;
    const std::string pdf = folder.Path("full.pdf");
    PdfDestination destination(pdf, paper.size);
    destination.Write(sheet);
    destination.ReportComplete();
    ASSERT_EQ(ReadPdfFacts(pdf).pages, 1);
    const SheetSize size = SheetOf(paper.size);
    const TextBox box = BoxOfText(pdf);
    EXPECT_GE(box.left, LEAST_MARGIN);
    EXPECT_GE(box.top, LEAST_MARGIN);
    EXPECT_LE(box.right, size.width - LEAST_MARGIN);
    EXPECT_LE(box.bottom, size.height - LEAST_MARGIN);
    // Equal margins mean centred: on Letter, 612 points wide, a left edge at 50 needs a right edge
    // near 562.
    EXPECT_NEAR(box.left, size.width - box.right, CLOSE) << "centred across";
    EXPECT_NEAR(box.top, size.height - box.bottom, CLOSE) << "centred down";
    // A4 is narrower than Letter, 595 points against 612, but higher, 842 against 792. So the
    // width limits the grid on A4 and the height on Letter, and the margin on that side must lie
    // between 23.75 and 25.75 points.
    const double room = paper.size == PaperSize::A4 ? box.left : box.top;
    EXPECT_LT(room, LEAST_MARGIN + CLOSE) << "the grid is no smaller than the paper needs";
  }
}

// A batch's worker keeps its typesetter for the next report: reports prepared on
// one thread for the two papers in turn each stand where the same report printed
// straight to a destination of that paper stands.
TEST(PdfDestination, ReportsPreparedOnOneThreadForEitherPaperStandOnTheirOwnGrid) {
  const std::string printed =
      "A LINE AT THE TOP\r\n\r\n" + std::string(PAGE_COLUMNS, 'X') + "\r\n\f\r\n";
  TemporaryFolder folder;
  int made = 0;
  for (int round = 0; round < 2; ++round) {
    for (const Paper& paper : PAPERS) {
      SCOPED_TRACE(paper.pdfinfoSize);
      const std::string straight = folder.Path("straight" + std::to_string(made) + ".pdf");
      const std::string prepared = folder.Path("prepared" + std::to_string(made) + ".pdf");
      ++made;
      {
        PdfDestination destination(straight, paper.size);
        destination.Write(printed);
        destination.ReportComplete();
      }
      {
        PdfDestination destination(prepared, paper.size);
        const auto pages = destination.Prepare(printed, {});
        destination.CompletePreparedReport(printed, pages.get());
      }
      const TextBox expected = BoxOfText(straight);
      const TextBox box = BoxOfText(prepared);
      EXPECT_EQ(box.left, expected.left);
      EXPECT_EQ(box.top, expected.top);
      EXPECT_EQ(box.right, expected.right);
      EXPECT_EQ(box.bottom, expected.bottom);
    }
  }
}

TEST(PdfDestination, PageThatOverflowsContinuesOnTheNextSheet) {
  TemporaryFolder folder;
  std::string pdf = folder.Path("long.pdf");
  PdfDestination destination(pdf, PaperSize::LETTER);
  Printer printer(destination);
  // With 66 lines to a sheet, 34 of the 100 go on to the second one, and the break that follows
  // must not add a third.
  std::string printed = PrintPage(printer, "A LONG READING", 100);
  printed += PageBreak(printer);
  printer.ReportComplete();
  EXPECT_EQ(ReadPdfFacts(pdf).pages, 2);
  ExpectPdfShowsPrintout(pdf, printed);
}

// Each report is added to the end of the file; what was there stays byte for
// byte, and the whole is a sound PDF of every page so far after every report.
TEST(PdfDestination, EveryCompletedReportIsAddedToTheOneFile) {
  TemporaryFolder folder;
  std::string pdf = folder.Path("session.pdf");
  PdfDestination destination(pdf, PaperSize::LETTER);
  Printer printer(destination);
  std::string printed;
  // Empty for the first report, whose prefix check therefore holds by itself; from the second
  // report on it is the whole file as it was.
  std::string before;
  std::vector<testing::OutlineEntry> outline;
  int pages = 0;
  for (int report = 1; report <= 12; ++report) {
    SCOPED_TRACE("report " + std::to_string(report));
    const std::string birthDate = std::to_string(report) + " March 1955";
    // The count still stands at the reports before this one. Report 1 prints two sheets, so report
    // 2 starts on page 3.
    const int firstPage = pages + 1;
    printer.ReportStarts({"HOROSCOPE " + std::to_string(report), birthDate});
    // The reports take 2, 3, 1, 2 sheets and so on. A sheet has 10, 19 or 28 lines, so none
    // overflows and pages can be counted here.
    for (int sheet = 0; sheet < 1 + report % 3; ++sheet, ++pages) {
      printed += PrintPage(printer, "HOROSCOPE " + std::to_string(report), 10 + 9 * sheet);
      printed += PageBreak(printer);
    }
    printer.ReportComplete();
    std::string after = ReadFile(pdf);
    EXPECT_TRUE(after.starts_with(before)) << "the file was rewritten, not added to";
    before = after;
    ExpectValidPdf(pdf);
    EXPECT_EQ(ReadPdfFacts(pdf).pages, pages);
    ExpectPdfShowsPrintout(pdf, printed);
    outline.push_back({"HOROSCOPE " + std::to_string(report) + ", " + birthDate, firstPage});
    EXPECT_EQ(testing::ReadPdfOutline(pdf), outline);
  }
  EXPECT_EQ(FilesIn(folder.Path("")), 2) << "no temporary file is left behind, only the lock";
}

// The reports of the run are in the file even when another program removed it,
// or put another file in its place, between two reports.
TEST(PdfDestination, AFileTakenAwayBetweenReportsIsMadeAgainWhole) {
  const std::vector<std::pair<const char*, bool>> cases = {{"removed", false}, {"replaced", true}};
  for (auto [name, replaced] : cases) {
    SCOPED_TRACE(name);
    TemporaryFolder folder;
    std::string pdf = folder.Path("taken.pdf");
    PdfDestination destination(pdf, PaperSize::LETTER);
    Printer printer(destination);
    std::string printed = PrintPage(printer, "FIRST", 8) + PageBreak(printer);
    printer.ReportComplete();
    // The old file goes in the replaced case too, so the name then leads to another file, not to
    // the same one with new contents.
    std::filesystem::remove(pdf);
    if (replaced) WriteFile(pdf, "another program's file");
    printed += PrintPage(printer, "SECOND", 8) + PageBreak(printer);
    printer.ReportComplete();
    // The first report is no longer found under this name, so its pages must come from what the
    // destination still holds.
    ExpectValidPdf(pdf);
    ExpectPdfShowsPrintout(pdf, printed);
  }
}

// A batch's reports are held until they make a group, which goes in at once with
// each report an update of its own; MakeDurable writes what is held.
TEST(PdfDestination, GroupedReportsGoInAGroupAtATimeEachAWholeUpdate) {
  TemporaryFolder folder;
  const std::string pdf = folder.Path("batch.pdf");
  PdfDestination destination(pdf, PaperSize::LETTER, PdfSync::GROUPED);
  std::string printed;
  std::string before;
  int inFile = 0;
  for (unsigned report = 1; inFile < 2; ++report) {
    ASSERT_LT(report, 1000U) << "no group was ever written";
    const std::string sheet = NoisySheet(report);
    destination.Write(sheet);
    printed += sheet;
    destination.ReportComplete();
    const int held = destination.ReportsHeld();
    if (held > 0) {
      EXPECT_EQ(held, static_cast<int>(report) - inFile);
      EXPECT_EQ(ReadFile(pdf), before) << "a held report went into the file";
      continue;
    }
    inFile = static_cast<int>(report);
    const std::string after = ReadFile(pdf);
    EXPECT_TRUE(after.starts_with(before)) << "the file was rewritten, not added to";
    before = after;
    EXPECT_EQ(UpdatesIn(pdf), inFile);
    ExpectPdfShowsPrintout(pdf, printed);
  }
  const std::string sheet = NoisySheet(0);
  destination.Write(sheet);
  printed += sheet;
  destination.ReportComplete();
  EXPECT_EQ(destination.ReportsHeld(), 1);
  destination.MakeDurable();
  EXPECT_EQ(destination.ReportsHeld(), 0);
  EXPECT_EQ(UpdatesIn(pdf), inFile + 1);
  ExpectValidPdf(pdf);
  ExpectPdfShowsPrintout(pdf, printed);
}

// Three reports in a PDF, and where each one's update ends in the file.
struct WrittenPdf {
  std::string bytes;
  std::vector<std::string> printed;  // each report's printer bytes
  std::vector<std::size_t> ends;
};

WrittenPdf ThreeReports(const std::string& pdf) {
  WrittenPdf written;
  PdfDestination destination(pdf, PaperSize::A4);
  Printer printer(destination);
  for (int report = 1; report <= 3; ++report) {
    const std::string name = "REPORT " + std::to_string(report);
    printer.ReportStarts({name, "5 March 1955"});
    written.printed.push_back(PrintPage(printer, name, 20) + PageBreak(printer));
    printer.ReportComplete();
    written.ends.push_back(ReadFile(pdf).size());
  }
  written.bytes = ReadFile(pdf);
  return written;
}

// What a run that goes on with a PDF finds there, made from the three reports'
// file, and how many of its reports stay (none: refused, and the file untouched).
struct GoOnCase {
  const char* name;
  std::function<std::string(const WrittenPdf&)> found;
  int reportsKept;  // -1: refused
  const char* said;
};

void PrintTo(const GoOnCase& goOnCase, std::ostream* out) { *out << goOnCase.name; }

std::string CutAt(const WrittenPdf& pdf, std::size_t length) { return pdf.bytes.substr(0, length); }

const GoOnCase GO_ON_CASES[] = {
    {"Whole", [](const WrittenPdf& pdf) { return pdf.bytes; }, 3, "which holds 3 reports\n"},
    {"CutJustAfterAnUpdate", [](const WrittenPdf& pdf) { return CutAt(pdf, pdf.ends[1] + 1); }, 2,
     "which holds 2 reports, after cutting off the 1 bytes"},
    {"CutInTheMiddleOfAnUpdate",
     [](const WrittenPdf& pdf) { return CutAt(pdf, (pdf.ends[1] + pdf.ends[2]) / 2); }, 2,
     "which holds 2 reports, after cutting off the"},
    {"CutInItsLastLine", [](const WrittenPdf& pdf) { return CutAt(pdf, pdf.ends[2] - 1); }, 2,
     "which holds 2 reports, after cutting off the"},
    {"CutInTheCrossReferences",
     [](const WrittenPdf& pdf) { return CutAt(pdf, pdf.bytes.rfind("\nxref\n") + 30); }, 2,
     "which holds 2 reports, after cutting off the"},
    {"BytesAfterTheEnd", [](const WrittenPdf& pdf) { return pdf.bytes + "%%EOF\n"; }, 3,
     "which holds 3 reports, after cutting off the 6 bytes"},
    {"OneReportLeft", [](const WrittenPdf& pdf) { return CutAt(pdf, pdf.ends[0] + 100); }, 1,
     "which holds 1 report, after cutting off the 100 bytes"},
    {"NoWholeUpdate", [](const WrittenPdf& pdf) { return CutAt(pdf, pdf.ends[0] - 1); }, -1,
     "it holds no whole update"},
    {"NotAPdf", [](const WrittenPdf&) { return std::string("the user's notes\n"); }, -1,
     "it does not start as the PDFs zenithgram writes"},
    {"Empty", [](const WrittenPdf&) { return std::string(); }, -1, "it does not start as"},
    {"AnotherProgramsPdf",
     [](const WrittenPdf& pdf) {
       std::string bytes = pdf.bytes;
       for (std::size_t at = 0; (at = bytes.find("(Zenithgram)", at)) != std::string::npos;)
         bytes.replace(at, 12, "(Othergram!)");
       return bytes;
     },
     -1, "zenithgram did not make it"},
    {"ChangedByAnotherProgram",
     [](const WrittenPdf& pdf) {
       std::string bytes = pdf.bytes;
       bytes.replace(bytes.rfind("/Count"), 8, "/Count 9");
       return bytes;
     },
     -1, "is not a PDF that zenithgram wrote"},
};

class PdfDestinationGoingOn : public ::testing::TestWithParam<GoOnCase> {};

// The file is gone on with from its last whole update, with what follows it cut
// off and said; a file this writer did not write is refused and left as it was.
TEST_P(PdfDestinationGoingOn, FromTheLastWholeUpdateOrNotAtAll) {
  const GoOnCase& c = GetParam();
  TemporaryFolder folder;
  const std::string pdf = folder.Path("resumed.pdf");
  const WrittenPdf written = ThreeReports(pdf);
  const std::string found = c.found(written);
  WriteFile(pdf, found);
  ::testing::internal::CaptureStderr();
  try {
    PdfDestination destination(pdf, PaperSize::A4, PdfSync::GROUPED,
                               PdfDestination::Existing::CONTINUE);
    const std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_GE(c.reportsKept, 0) << "taken: " << said;
    EXPECT_EQ(said.rfind("zenithgram: going on with \"" + pdf + "\", ", 0), 0U) << said;
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    Printer printer(destination);
    std::string printed;
    for (int report = 0; report < c.reportsKept; ++report) printed += written.printed[report];
    printer.ReportStarts({"GONE ON WITH", "6 March 1955"});
    printed += PrintPage(printer, "GONE ON WITH", 12) + PageBreak(printer);
    printer.ReportComplete();
    destination.MakeDurable();
    ExpectValidPdf(pdf);
    ExpectPdfShowsPrintout(pdf, printed);
    EXPECT_EQ(testing::ReadPdfOutline(pdf).size(), static_cast<std::size_t>(c.reportsKept + 1));
  } catch (const DeviceFailure& refusal) {
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(c.reportsKept, -1) << refusal.what();
    EXPECT_NE(std::string(refusal.what()).find(c.said), std::string::npos) << refusal.what();
    EXPECT_EQ(ReadFile(pdf), found) << "a file that is not the writer's is left as it was";
  }
}

INSTANTIATE_TEST_SUITE_P(Found, PdfDestinationGoingOn, ::testing::ValuesIn(GO_ON_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing there yet: the first report makes the file.
TEST(PdfDestination, GoingOnWithAPdfThatIsNotThereMakesIt) {
  TemporaryFolder folder;
  const std::string pdf = folder.Path("new.pdf");
  PdfDestination destination(pdf, PaperSize::A4, PdfSync::EACH_APPEND,
                             PdfDestination::Existing::CONTINUE);
  Printer printer(destination);
  const std::string printed = PrintPage(printer, "FIRST", 8) + PageBreak(printer);
  printer.ReportComplete();
  ExpectPdfShowsPrintout(pdf, printed);
}

TEST(PdfDestination, AnUnfinishedReportNeverReachesTheFile) {
  TemporaryFolder folder;
  std::string pdf = folder.Path("cut.pdf");
  std::string printed;
  {
    PdfDestination destination(pdf, PaperSize::LETTER);
    Printer printer(destination);
    printed = PrintPage(printer, "FINISHED", 10) + PageBreak(printer);
    printer.ReportComplete();
    // The printout is not added to the expected bytes: the page is ended but the report is not,
    // and closing the destination must drop it.
    PrintPage(printer, "CUT SHORT", 10);
    PageBreak(printer);
  }
  ExpectValidPdf(pdf);
  ExpectPdfShowsPrintout(pdf, printed);
  EXPECT_EQ(FilesIn(folder.Path("")), 1) << "no temporary or lock file is left behind";
}

// A second run that names the PDF while a first one writes it is refused at once;
// once the first has ended, the file is free again.
TEST(PdfDestination, OneRunAtATimeWritesThePdf) {
  TemporaryFolder folder;
  const std::string pdf = folder.Path("shared.pdf");
  {
    PdfDestination first(pdf, PaperSize::LETTER);
    // The refusal comes from the constructor, before the second run has printed anything.
    EXPECT_THAT([&] { PdfDestination second(pdf, PaperSize::A4); },
                ThrowsDeviceFailure(EXIT_DEVICE_FAILURE,
                                    "cannot print to printer destination \"" + pdf +
                                        "\": another run of zenithgram is printing to it; wait "
                                        "for it to end, or name another file"));
    EXPECT_TRUE(std::filesystem::exists(PdfRunLock::LockPath(pdf)));
  }
  EXPECT_FALSE(std::filesystem::exists(PdfRunLock::LockPath(pdf)));
  // There is nothing to expect after this: a lock still held would throw here and fail the test.
  PdfDestination later(pdf, PaperSize::LETTER);
}

TEST(PdfDestination, ReplacesAnOlderFileOnlyOnceSomethingIsPrinted) {
  TemporaryFolder folder;
  std::string pdf = folder.Path("old.pdf");
  WriteFile(pdf, "an older file");
  { PdfDestination unused(pdf, PaperSize::LETTER); }
  // Opening and closing a destination without a report must leave the older file as it was.
  EXPECT_EQ(ReadFile(pdf), "an older file");
  PdfDestination destination(pdf, PaperSize::LETTER);
  Printer printer(destination);
  std::string printed = PrintPage(printer, "NEW", 5) + PageBreak(printer);
  printer.ReportComplete();
  // The printout holds the new page alone, so the older contents must be replaced here, not added
  // to.
  ExpectPdfShowsPrintout(pdf, printed);
}

// Reports that print nothing, or only page breaks, make no file at all: no empty
// PDF, no PDF without pages.
TEST(PdfDestination, NoFileWhenNothingIsPrinted) {
  TemporaryFolder folder;
  std::string pdf = folder.Path("none.pdf");
  {
    PdfDestination destination(pdf, PaperSize::LETTER);
    Printer printer(destination);
    printer.ReportStarts({"ON THE SCREEN", "1 January 1900"});
    printer.ReportComplete();
    printer.ReportStarts({"ONLY A FORM FEED", "1 January 1900"});
    printer.PageBreak();
    printer.ReportComplete();
    // This break belongs to no completed report, so the destination closes with a lone form feed
    // pending.
    printer.PageBreak();
  }
  // Zero also means that the lock file went away with the destination.
  EXPECT_EQ(FilesIn(folder.Path("")), 0);
}

TEST(PdfDestination, EveryCodePage437CharacterShowsAsItsUnicodeGlyph) {
  TemporaryFolder folder;
  std::string pdf = folder.Path("glyphs.pdf");
  std::string printed;
  // Row and column are the two hex digits of the code: row 14, column 1 is 0xE1. The first two
  // rows are left out because codes below 32 include the printer's controls.
  for (int row = 2; row < 16; ++row) {
    for (int column = 0; column < 16; ++column) {
      int code = row * 16 + column;
      // Blanks would be lost to pdftotext's spacing, and 127 is a control.
      bool unseen = code == ' ' || code == 0xFF || code == 0x7F;
      // A dot keeps the place of a character that could not be read back, so the grid stays even.
      printed += unseen ? '.' : static_cast<char>(code);
      printed += ' ';
    }
    printed += "\r\n";
  }
  PdfDestination destination(pdf, PaperSize::LETTER);
  destination.Write(printed);
  destination.ReportComplete();
  ExpectPdfShowsPrintout(pdf, printed);
  // One font, the standard Courier that every reader has, so nothing is embedded.
  testing::ToolResult fonts = testing::RunTool({"pdffonts", pdf});
  std::istringstream rows(fonts.output);
  std::vector<std::string> lines;
  for (std::string row; std::getline(rows, row);) lines.push_back(row);
  ASSERT_EQ(lines.size(), 3u) << fonts.output;  // the heading, its rule and the font
  std::istringstream font(lines[2]);
  std::vector<std::string> words{std::istream_iterator<std::string>(font), {}};
  // Cuts off the columns that are not compared; a row with fewer words is filled up with empty
  // ones and fails the comparison.
  words.resize(5);  // name, type (two words), encoding, embedded
  EXPECT_EQ(words, (std::vector<std::string>{"Courier", "Type", "1", "Custom", "no"})) << lines[2];
}

// The path is taken from the test's own folder, and the reason need only be a part of the message,
// which must name the full path too.
struct FailureCase {
  const char* name;
  std::string relativePath;
  std::string reason;
};

void PrintTo(const FailureCase& failureCase, std::ostream* out) { *out << failureCase.name; }

class PdfDestinationFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(PdfDestinationFailure, IsReportedWhenTheDestinationOpens) {
  TemporaryFolder folder;
  // Made for each case, so that the one that names a folder finds it there; the missing-folder
  // case does not use it.
  std::filesystem::create_directory(folder.Path("a-folder.pdf"));
  std::string pdf = folder.Path(GetParam().relativePath);
  EXPECT_THAT([&] { PdfDestination destination(pdf, PaperSize::LETTER); },
              ThrowsDeviceFailure(EXIT_DEVICE_FAILURE,
                                  ::testing::AllOf(::testing::HasSubstr(pdf),
                                                   ::testing::HasSubstr(GetParam().reason))));
}

const FailureCase FAILURE_CASES[] = {
    {"MissingFolder", "no-such-folder/out.pdf", "No such file or directory"},
    {"DestinationIsAFolder", "a-folder.pdf", "is a directory"},
};

INSTANTIATE_TEST_SUITE_P(Paths, PdfDestinationFailure, ::testing::ValuesIn(FAILURE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The folder vanishing while the program runs is reported when a report
// completes, once: the destination does not try again when it is closed.
TEST(PdfDestination, FolderGoneLaterFailsAtReportCompleteOnce) {
  TemporaryFolder folder;
  std::string sub = folder.Path("sub");
  std::filesystem::create_directory(sub);
  // The optional lets the test close the destination at a chosen moment, inside the capture of
  // standard error.
  std::optional<PdfDestination> destination(std::in_place, sub + "/out.pdf", PaperSize::LETTER);
  destination->Write("TEXT\r\n");
  std::filesystem::remove_all(sub);
  EXPECT_THAT([&] { destination->ReportComplete(); }, ThrowsDeviceFailure(EXIT_DEVICE_FAILURE));
  // With the folder back, a second attempt at closing could succeed and leave a file, which the
  // count at the end would show.
  std::filesystem::create_directory(sub);
  ::testing::internal::CaptureStderr();
  destination.reset();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(FilesIn(sub), 0) << "the failed report is not written later";
}

// A disk of 64 KB: reports go into the PDF until one no longer fits.
class PdfDestinationOnAFullDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // The refusal is the reason why the small disk cannot be had here. Skipping in SetUp keeps the
    // test body from running at all.
    if (!disk_.Refusal().empty()) GTEST_SKIP() << disk_.Refusal();
  }

  // The message of the failure that ends the report, or "" when it completes.
  static std::string Completing(PdfDestination& destination) {
    // Only a DeviceFailure is turned into text; any other exception passes through and fails the
    // test. The exit status is checked here, so callers compare the message alone.
    try {
      destination.ReportComplete();
      return "";
    } catch (const DeviceFailure& failure) {
      EXPECT_EQ(failure.ExitStatus(), EXIT_DEVICE_FAILURE);
      return failure.what();
    }
  }

  static std::string DiskFull(const std::string& pdf) {
    return "cannot print to printer destination \"" + pdf + "\": No space left on device";
  }

  // GoogleTest makes a new fixture for each test, so no test meets what another one left on the
  // disk.
  SmallTmpfs disk_{64};
};

TEST_F(PdfDestinationOnAFullDisk, KeepsThePdfOfTheReportsBeforeUntouched) {
  const std::string pdf = disk_.Path("full.pdf");
  std::optional<PdfDestination> destination(std::in_place, pdf, PaperSize::LETTER);
  std::string printed;
  std::string published;
  std::string failure;
  // A sheet has 60 * 79 = 4740 random characters out of 95, about 6.6 bits each, so it packs to no
  // less than some 3.9 KB and 64 KB are full long before report 99. The limit ends the loop should
  // no failure come, and the check on the message then fails.
  for (unsigned report = 1; report < 100; ++report) {
    std::string sheet = NoisySheet(report);
    destination->Write(sheet);
    failure = Completing(*destination);
    if (!failure.empty()) break;
    // Both strings move on only after a success, so when the loop breaks they describe the last
    // report that fitted.
    printed += sheet;
    published = ReadFile(pdf);
  }
  ASSERT_FALSE(printed.empty()) << "not even the first report fitted: " << failure;
  EXPECT_EQ(failure, DiskFull(pdf));
  EXPECT_EQ(ReadFile(pdf), published);
  ::testing::internal::CaptureStderr();
  destination.reset();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "one failure, one message";
  EXPECT_EQ(ReadFile(pdf), published) << "the failed report is not written later";
  ExpectValidPdf(pdf);
  ExpectPdfShowsPrintout(pdf, printed);
  // The destination is closed by now, so the PDF alone remains and the lock file is gone as well.
  EXPECT_EQ(FilesIn(disk_.Path("")), 1) << "no temporary file is left behind";
}

TEST_F(PdfDestinationOnAFullDisk, AFirstReportThatDoesNotFitLeavesTheOlderFile) {
  const std::string pdf = disk_.Path("old.pdf");
  WriteFile(pdf, "an older file");
  ASSERT_TRUE(FillDiskLeaving(disk_.Path("filler"), 4096));
  PdfDestination destination(pdf, PaperSize::LETTER);
  // Four sheets of about 3.9 KB each, even when packed tightly, need over 15 KB, far more than the
  // 4096 bytes the filler is asked to leave.
  for (unsigned sheet = 1; sheet <= 4; ++sheet) destination.Write(NoisySheet(sheet));
  EXPECT_EQ(Completing(destination), DiskFull(pdf));
  EXPECT_EQ(ReadFile(pdf), "an older file");
  // The destination is still open, so the three are the older PDF, the filler and the lock.
  EXPECT_EQ(FilesIn(disk_.Path("")), 3) << "no temporary file is left behind, only the lock";
}

// A group the disk cannot take is cut off whole, its reports no longer held, and
// the next report goes on from the document the file holds.
TEST_F(PdfDestinationOnAFullDisk, AGroupThatDoesNotFitIsTakenOutWhole) {
  const std::string pdf = disk_.Path("group.pdf");
  PdfDestination destination(pdf, PaperSize::LETTER, PdfSync::GROUPED);
  std::string printed = NoisySheet(1);
  destination.Write(printed);
  destination.ReportComplete();
  destination.MakeDurable();
  const std::string published = ReadFile(pdf);
  ASSERT_TRUE(FillDiskLeaving(disk_.Path("filler"), 4096));
  std::string failure;
  try {
    for (unsigned report = 2; report <= 4; ++report) {
      destination.Write(NoisySheet(report));
      destination.ReportComplete();
    }
    destination.MakeDurable();
  } catch (const DeviceFailure& refused) {
    failure = refused.what();
  }
  EXPECT_EQ(failure, DiskFull(pdf));
  EXPECT_EQ(destination.ReportsHeld(), 0);
  EXPECT_EQ(ReadFile(pdf), published);
  std::filesystem::remove(disk_.Path("filler"));
  const std::string next = NoisySheet(9);
  destination.Write(next);
  printed += next;
  destination.ReportComplete();
  destination.MakeDurable();
  EXPECT_EQ(UpdatesIn(pdf), 2);
  ExpectValidPdf(pdf);
  ExpectPdfShowsPrintout(pdf, printed);
}

}  // namespace
}  // namespace zg
