#include "backends/printing/pdf/pdf_document.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <numeric>

#include "backends/posix/unique_fd.h"
#include "backends/printing/pdf/pdf_typesetter.h"
#include "backends/printing/pdf/pdf_written_file.h"
#include "support/file_contents.h"
#include "support/pdf_test_support.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

using testing::OutlineEntry;

constexpr const char* CREATED = "D:20260101120000Z";

// A sheet's printed bytes: two lines with a blank one between, and the form feed.
std::string Sheet(int report) {
  return "HOROSCOPE " + std::string(1, static_cast<char>('A' + report % 26)) +
         "\r\n\r\nEvery report prints a page of the same size.\r\n\f\r\n";
}

// The people of a long run, each report another one.
struct Person {
  std::string name;
  std::string birthDate;
};

Person PersonOf(int report) {
  return {"PERSON " + std::to_string(report), std::to_string(1 + report % 28) + " March 1955"};
}

// A PDF built report by report, written out whole whenever a test looks at it.
class GrowingPdf {
 public:
  explicit GrowingPdf(PaperSize paper = PaperSize::LETTER)
      : paper_(paper), typesetter_(GridOnSheet(SheetOf(paper))), document_(paper, CREATED) {}

  // Adds a report of the given number of pages; returns the bytes it added.
  size_t Add(const Person& person, int pages) {
    std::string sheets;
    for (int page = 0; page < pages; ++page) sheets += Sheet(page);
    const std::span<const std::string_view> streams = typesetter_.TypesetCompressed(sheets);
    const size_t before = file_.size();
    document_.AddPages(streams, {person.name, person.birthDate}, static_cast<long>(before), file_);
    return file_.size() - before;
  }

  std::string Written() const {
    WriteFile(path_, file_);
    return path_;
  }
  const std::string& Bytes() const { return file_; }

  // The document made again from the file alone, as a run that goes on with the
  // file makes it.
  void ReadBack() {
    const UniqueFd fd(open(Written().c_str(), O_RDONLY | O_CLOEXEC));
    document_ = PdfDocument::GoingOnWith(paper_, PdfWrittenFile(fd.Get()));
  }

 private:
  PaperSize paper_;
  PdfTypesetter typesetter_;
  PdfDocument document_;
  std::string file_;
  TemporaryFolder folder_;
  std::string path_ = folder_.Path("grown.pdf");
};

// One entry per report, in print order, each pointing at the report's first
// page; read back after 1, 2 and 300 reports of one to three pages, the file
// sound each time.  A name with PDF string delimiters and a backslash, and an
// empty name, are among them.
TEST(PdfDocument, OutlineHasAnEntryPerReportAtItsFirstPageInPrintOrder) {
  GrowingPdf pdf;
  std::vector<OutlineEntry> expected;
  int pages = 0;
  for (int report = 1; report <= 300; ++report) {
    Person person = PersonOf(report);
    if (report == 2) person.name = "O'BRIEN )\\( (ANN)";
    if (report == 3) person.name = "";
    if (report == 4) person.name = " BLANKS AROUND  ";
    const int reportPages = 1 + report % 3;
    pdf.Add(person, reportPages);
    const std::string shown = report == 4 ? "BLANKS AROUND" : person.name;
    expected.push_back(
        {shown.empty() ? person.birthDate : shown + ", " + person.birthDate, pages + 1});
    pages += reportPages;
    if (report != 1 && report != 2 && report != 300) continue;
    SCOPED_TRACE("after " + std::to_string(report) + " reports");
    const std::string file = pdf.Written();
    testing::ExpectValidPdf(file);
    EXPECT_EQ(testing::ReadPdfOutline(file), expected);
    EXPECT_EQ(testing::ReadPdfFacts(file).pages, pages);
  }
}

// The title is the person's name while all reports are one person's, and says
// how many horoscopes the file holds once there are several people.
TEST(PdfDocument, TitleNamesThePersonOrCountsTheHoroscopes) {
  struct Case {
    std::vector<Person> reports;
    std::string title;
  };
  const Person ada{"ADA BYRON", "5 March 1955"};
  const std::vector<Case> cases = {
      {{ada}, "ADA BYRON"},
      {{ada, ada}, "ADA BYRON"},
      {{ada, {"BOB", "5 March 1955"}}, "Zenithgram: 2 horoscopes"},
      {{ada, {"ADA BYRON", "6 March 1955"}}, "Zenithgram: 2 horoscopes"},
      {{ada, ada, {"BOB", "1 May 1960"}, ada}, "Zenithgram: 4 horoscopes"},
      {{{"", "5 March 1955"}}, "5 March 1955"},
      {{{"   ", "5 March 1955"}, {"", "5 March 1955"}}, "5 March 1955"},
      {{{"O'BRIEN )\\(", "5 March 1955"}}, "O'BRIEN )\\("},
  };
  for (const Case& c : cases) {
    GrowingPdf pdf;
    for (const Person& person : c.reports) pdf.Add(person, 1);
    const std::string file = pdf.Written();
    testing::ExpectValidPdf(file);
    EXPECT_EQ(testing::ReadPdfFacts(file).title, c.title);
  }
}

// A run that goes on with a file reads back what it needs and writes the same
// bytes as one run that printed every report: the page tree, the outline, the
// title and the identifier all go on, wherever the file was left.
TEST(PdfDocument, ReadBackFromItsFileItGoesOnAsIfOneRunWroteItAll) {
  const Person ada{"ADA BYRON", "5 March 1955"};
  const Person unnamed{"", "5 March 1955"};
  const Person accented{
      "\x8E"
      "BERHARD )\\(",
      "1 May 1960"};
  std::vector<Person> several;
  for (int report = 1; report <= 9; ++report) several.push_back(PersonOf(report));
  const std::vector<std::vector<Person>> runs = {
      several,
      {ada, ada, ada},
      {unnamed, unnamed, unnamed},
      {accented, accented, ada},
      {ada, ada, {"BOB", "5 March 1955"}, ada},
  };
  for (const std::vector<Person>& people : runs) {
    GrowingPdf whole;
    for (std::size_t i = 0; i < people.size(); ++i)
      whole.Add(people[i], 1 + static_cast<int>(i % 3));
    for (std::size_t stop = 1; stop < people.size(); ++stop) {
      SCOPED_TRACE(people[0].name + ": gone on with after " + std::to_string(stop) + " reports");
      GrowingPdf resumed;
      for (std::size_t i = 0; i < people.size(); ++i) {
        if (i == stop) resumed.ReadBack();
        resumed.Add(people[i], 1 + static_cast<int>(i % 3));
      }
      EXPECT_EQ(resumed.Bytes(), whole.Bytes());
    }
  }
}

// The bytes for a report do not grow with the reports before it: reports 301 to
// 600 add no more to the file than reports 2 to 300 did (the first also holds
// the catalog and the font), and the file of 600 incremental updates is sound
// and holds every page.
TEST(PdfDocument, EachReportAddsAsMuchAsTheFirstHoweverManyCameBefore) {
  constexpr int REPORTS = 600;
  constexpr double HALF = REPORTS / 2.0;
  GrowingPdf pdf;
  std::vector<size_t> sectionSizes;
  for (int report = 1; report <= REPORTS; ++report)
    sectionSizes.push_back(pdf.Add(PersonOf(report), 1));
  auto half = sectionSizes.begin() + REPORTS / 2;
  const double firstHalf =
      static_cast<double>(std::accumulate(sectionSizes.begin() + 1, half, size_t{0})) / (HALF - 1);
  const double secondHalf =
      static_cast<double>(std::accumulate(half, sectionSizes.end(), size_t{0})) / HALF;
  EXPECT_LE(secondHalf, firstHalf * 1.05) << firstHalf << " bytes a report, then " << secondHalf;

  const std::string file = pdf.Written();
  testing::ExpectValidPdf(file);
  EXPECT_EQ(testing::ReadPdfFacts(file).pages, REPORTS);
  std::vector<testing::PageText> pages = testing::PdfPageTexts(file);
  ASSERT_EQ(pages.size(), static_cast<size_t>(REPORTS));
  EXPECT_EQ(pages.back().front(), "HOROSCOPE A");
  EXPECT_EQ(testing::ReadPdfOutline(file).back(),
            (OutlineEntry{"PERSON 600, " + PersonOf(REPORTS).birthDate, REPORTS}));
}

}  // namespace
}  // namespace zg
