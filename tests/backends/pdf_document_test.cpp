#include "backends/printing/pdf/pdf_document.h"

#include <gtest/gtest.h>

#include <numeric>

#include "support/file_contents.h"
#include "support/pdf_test_support.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

constexpr int REPORTS = 600;

PrintedPage Sheet(int report) {
  return {{"HOROSCOPE " + std::string(1, static_cast<char>('A' + report % 26)), "",
           "Every report prints a page of the same size."}};
}

// The bytes for a report do not grow with the reports before it: the second
// half of a long run adds no more to the file than the first half did, and the
// file of 600 incremental updates is sound and holds every page.
TEST(PdfDocument, EachReportAddsAsMuchAsTheFirstHoweverManyCameBefore) {
  PdfDocument document(PaperSize::LETTER, "D:20260101120000Z");
  std::string file;
  std::vector<size_t> sectionSizes;
  for (int report = 0; report < REPORTS; ++report) {
    std::string section = document.AddPages({Sheet(report)}, {"A LONG RUN", "1 January 1900"},
                                            static_cast<long>(file.size()));
    sectionSizes.push_back(section.size());
    file += section;
  }
  // The first section also holds the catalog, the document information and the font.
  auto half = sectionSizes.begin() + REPORTS / 2;
  size_t firstHalf = std::accumulate(sectionSizes.begin() + 1, half, size_t{0});
  size_t secondHalf = std::accumulate(half + 1, sectionSizes.end(), size_t{0});
  EXPECT_LE(secondHalf, firstHalf * 11 / 10) << firstHalf << " bytes, then " << secondHalf;

  TemporaryFolder folder;
  const std::string pdf = folder.Path("long.pdf");
  WriteFile(pdf, file);
  testing::ExpectValidPdf(pdf);
  EXPECT_EQ(testing::ReadPdfFacts(pdf).pages, REPORTS);
  std::vector<testing::PageText> pages = testing::PdfPageTexts(pdf);
  ASSERT_EQ(pages.size(), static_cast<size_t>(REPORTS));
  EXPECT_EQ(pages.back().front(), "HOROSCOPE " + std::string(1, 'A' + (REPORTS - 1) % 26));
}

}  // namespace
}  // namespace zg
