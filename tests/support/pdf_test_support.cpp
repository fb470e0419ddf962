/*
 * Brings a PDF and a stream of printer bytes into one form, pages of trimmed UTF-8 lines, so that
 * the two can be compared. The PDF side asks pdfinfo for the paper first, because the column pitch
 * and margin used to extract the text depend on it; the printer side splits at form feeds and then
 * into sheets. Both sides share the same trimming, so how far down the page the text starts is not
 * compared. A helper program that fails is recorded as a test failure, but reading goes on with
 * whatever it wrote.
 */
#include "support/pdf_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "backends/printing/paper/paper_form.h"
#include "backends/printing/pdf/pdf_page_grid.h"
#include "devices/control_characters.h"
#include "devices/cp437.h"

namespace zg::testing {
namespace {

// The grid of the PDF's pages, on the paper pdfinfo finds.
PdfPageGrid GridOf(const std::string& pdfPath) {
  // Any size pdfinfo does not label "(A4)" is taken as US Letter.
  const bool a4 = ReadPdfFacts(pdfPath).pageSize.ends_with("(A4)");
  return GridOnSheet(SheetOf(a4 ? PaperSize::A4 : PaperSize::LETTER));
}

std::string TrimRight(std::string line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

std::string WithoutMargin(std::string line, size_t marginColumns) {
  size_t blanks = line.find_first_not_of(' ');
  // Removes at most the margin, so indentation beyond it stays: with a margin of 5, a line with 8
  // leading blanks keeps 3. On an empty line the search gives npos, and the minimum keeps the
  // count in range.
  line.erase(0, std::min(blanks, marginColumns));
  return line;
}

// Only empty strings count as blank, so lines must go through TrimRight first. Blank lines between
// printed ones stay.
PageText TrimBlankLines(PageText page) {
  while (!page.empty() && page.back().empty()) page.pop_back();
  size_t first = 0;
  while (first < page.size() && page[first].empty()) ++first;
  page.erase(page.begin(), page.begin() + static_cast<long>(first));
  return page;
}

std::string PrintedUtf8(std::string_view cp437) {
  std::string text;
  // The unsigned type keeps bytes from 128 up from turning negative before the glyph lookup.
  for (unsigned char byte : cp437) text += Utf8(PrintedGlyph(byte));
  return text;
}

// Splits one form of printer bytes into sheets of at most 66 lines.
void AddSheets(std::string_view form, std::vector<PageText>& pages) {
  PageText sheet;
  size_t start = 0;
  while (start < form.size()) {
    size_t end = form.find(control::CR_LF, start);
    std::string_view line = form.substr(start, end == std::string_view::npos ? end : end - start);
    sheet.push_back(TrimRight(PrintedUtf8(line)));
    // Blank lines count towards the sheet, so trimming waits until it is full: 70 lines give
    // sheets of 66 and 4.
    if (static_cast<int>(sheet.size()) == PAGE_LINES) {
      pages.push_back(TrimBlankLines(std::move(sheet)));
      sheet.clear();
    }
    if (end == std::string_view::npos) break;
    start = end + control::CR_LF.size();
  }
  // A blank remainder adds no page, as when a form feed directly follows a full sheet.
  if (!TrimBlankLines(sheet).empty()) pages.push_back(TrimBlankLines(std::move(sheet)));
}

// A JSON string as qpdf writes it (quoted, with \\, \" and \\uXXXX escapes) in UTF-8.
std::string JsonString(std::string_view quoted) {
  std::string text;
  for (size_t i = 1; i < quoted.size() && quoted[i] != '"'; ++i) {
    if (quoted.substr(i, 2) == "\\u") {
      const std::string digits(quoted.substr(i + 2, 4));
      text += Utf8(static_cast<char32_t>(std::stoul(digits, nullptr, 16)));
      i += 5;
      continue;
    }
    if (quoted[i] == '\\') ++i;
    text += quoted[i];
  }
  return text;
}

}  // namespace

std::vector<PageText> PdfPageTexts(const std::string& pdfPath) {
  // pdftotext places text by the grid's own column width, the margin included.
  const PdfPageGrid grid = GridOf(pdfPath);
  const auto marginColumns = static_cast<size_t>(grid.leftMargin / grid.columnPitch);
  ToolResult text = RunTool({"pdftotext", "-layout", "-fixed", std::to_string(grid.columnPitch),
                             "-enc", "UTF-8", pdfPath, "-"});
  EXPECT_EQ(text.exitStatus, 0) << "pdftotext could not read " << pdfPath;
  std::vector<PageText> pages;
  std::string_view all = text.output;
  // pdftotext ends every page with a form feed.
  for (size_t start = 0; start < all.size();) {
    size_t end = all.find(control::FORM_FEED, start);
    if (end == std::string_view::npos) end = all.size();
    std::istringstream lines{std::string(all.substr(start, end - start))};
    PageText page;
    for (std::string line; std::getline(lines, line);)
      page.push_back(WithoutMargin(TrimRight(line), marginColumns));
    pages.push_back(TrimBlankLines(std::move(page)));
    // Stepping over the closing form feed ends the loop after the last page, without an extra
    // empty one.
    start = end + 1;
  }
  return pages;
}

std::vector<PageText> PrintoutPageTexts(std::string_view printerBytes) {
  std::vector<PageText> pages;
  size_t start = 0;
  while (start <= printerBytes.size()) {
    size_t end = printerBytes.find(control::FORM_FEED, start);
    std::string_view form =
        printerBytes.substr(start, end == std::string_view::npos ? end : end - start);
    AddSheets(form, pages);
    if (end == std::string_view::npos) break;
    start = end + 1;
    // The line end after a form feed belongs to the break; kept, it would use up one of the next
    // sheet's 66 lines.
    if (printerBytes.substr(start, control::CR_LF.size()) == control::CR_LF)
      start += control::CR_LF.size();
  }
  return pages;
}

PdfFacts ReadPdfFacts(const std::string& pdfPath) {
  ToolResult info = RunTool({"pdfinfo", pdfPath});
  EXPECT_EQ(info.exitStatus, 0) << "pdfinfo could not read " << pdfPath;
  PdfFacts facts;
  std::istringstream lines(info.output);
  for (std::string line; std::getline(lines, line);) {
    // Cuts at the first colon only, so a title containing colons stays whole.
    std::string value = line.substr(line.find(':') + 1);
    value.erase(0, value.find_first_not_of(' '));
    if (line.starts_with("Pages:")) facts.pages = std::stoi(value);
    if (line.starts_with("Page size:")) facts.pageSize = value;
    if (line.starts_with("Title:")) facts.title = value;
  }
  return facts;
}

void PrintTo(const OutlineEntry& entry, std::ostream* out) {
  *out << "\"" << entry.title << "\" on page " << entry.page;
}

// qpdf writes one key per line; an entry's keys are in alphabetical order, so its
// page comes before its title.
std::vector<OutlineEntry> ReadPdfOutline(const std::string& pdfPath) {
  ToolResult json = RunTool({"qpdf", "--json", "--json-key=outlines", pdfPath});
  EXPECT_EQ(json.exitStatus, 0) << "qpdf could not read " << pdfPath;
  constexpr std::string_view PAGE_KEY = "\"destpageposfrom1\": ";
  constexpr std::string_view TITLE_KEY = "\"title\": ";
  std::vector<OutlineEntry> entries;
  OutlineEntry entry;
  std::istringstream lines(json.output);
  for (std::string line; std::getline(lines, line);) {
    line.erase(0, line.find_first_not_of(' '));
    if (line.starts_with(PAGE_KEY)) entry.page = std::stoi(line.substr(PAGE_KEY.size()));
    if (line.starts_with(TITLE_KEY)) {
      entry.title = JsonString(line.substr(TITLE_KEY.size()));
      entries.push_back(entry);
      // Clears the page number so that it cannot carry over to the next entry.
      entry = {};
    }
  }
  return entries;
}

void ExpectValidPdf(const std::string& pdfPath) {
  ToolResult check = RunTool({"qpdf", "--check", pdfPath});
  EXPECT_EQ(check.exitStatus, 0) << pdfPath << ":\n" << check.output;
}

void ExpectPdfShowsPrintout(const std::string& pdfPath, std::string_view printerBytes) {
  std::vector<PageText> expected = PrintoutPageTexts(printerBytes);
  std::vector<PageText> shown = PdfPageTexts(pdfPath);
  // Returns on a mismatch, which keeps the loop from indexing past the end of the shown pages.
  ASSERT_EQ(shown.size(), expected.size()) << "page count of " << pdfPath;
  for (size_t page = 0; page < expected.size(); ++page) {
    EXPECT_EQ(shown[page], expected[page]) << "page " << page + 1 << " of " << pdfPath;
  }
}

}  // namespace zg::testing
