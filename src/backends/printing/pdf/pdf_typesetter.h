#pragma once
// Draws laid-out printer pages as PDF page content: each line of the printer's
// grid set in Courier, one character per column, the printer's bytes as the
// font's codes.
#include <string>

#include "backends/printing/paper/paper_form.h"
#include "backends/printing/pdf/pdf_page_grid.h"

namespace zg {

// The content stream of one sheet: its lines as text, top to bottom, on the grid.
std::string PageContent(const PrintedPage& page, const PdfPageGrid& grid);

}  // namespace zg
