#pragma once
// Reading a PDF back the way a user would see it: poppler's pdftotext and pdfinfo,
// run with argument vectors.  Report tests compare a PDF with the printer bytes
// through ExpectPdfShowsPrintout.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/run_tool.h"

namespace zg::testing {

// One printed page as lines of UTF-8 text, trailing blanks and the blank lines at
// the head and the foot of the page left out.
using PageText = std::vector<std::string>;

// The pages of a PDF as `pdftotext -layout` reads them, on the grid of the paper
// the PDF is on (A4 or US Letter).
std::vector<PageText> PdfPageTexts(const std::string& pdfPath);

// The pages that printer bytes should show: split at each form feed (with the line
// end of the break), lines ended by CR LF, and a page after every 66 lines.
std::vector<PageText> PrintoutPageTexts(std::string_view printerBytes);

struct PdfFacts {
  int pages = 0;
  std::string pageSize;  // as pdfinfo gives it, e.g. "612 x 792 pts (letter)"
  std::string title;     // the document title, in UTF-8
};
PdfFacts ReadPdfFacts(const std::string& pdfPath);

// An entry of a PDF's outline as a reader lists it: its title in UTF-8 and the
// page it points at, counted from 1.
struct OutlineEntry {
  std::string title;
  int page = 0;
  bool operator==(const OutlineEntry&) const = default;
};
void PrintTo(const OutlineEntry& entry, std::ostream* out);

// The outline's entries at the top level, in order, as `qpdf --json` reads them.
std::vector<OutlineEntry> ReadPdfOutline(const std::string& pdfPath);

// Fails the current test unless qpdf finds the file a sound PDF: its syntax, its
// cross-reference sections and every stream.
void ExpectValidPdf(const std::string& pdfPath);

// Fails the current test unless the PDF shows the printer bytes page for page.
void ExpectPdfShowsPrintout(const std::string& pdfPath, std::string_view printerBytes);

}  // namespace zg::testing
