#pragma once
// Draws laid-out printer pages as PDF page content: US Letter sheets, each line
// of the printer's grid set in Courier, one character per column.
#include <string>

#include "backends/printing/paper_form.h"

namespace zg {

// The sheet, in points: US Letter.
constexpr double POINTS_PER_INCH = 72.0;
constexpr double PDF_PAGE_WIDTH = 8.5 * POINTS_PER_INCH;
constexpr double PDF_PAGE_HEIGHT = 11.0 * POINTS_PER_INCH;
// A line printer prints 10 characters and 6 lines per inch, which fills an 11-inch
// form exactly; the grid is shrunk a little so that it keeps clear of the margin a
// sheet printer cannot print on, and centred on the sheet.
constexpr double PDF_GRID_SCALE = 0.94;
constexpr double PDF_COLUMN_PITCH = POINTS_PER_INCH / 10.0 * PDF_GRID_SCALE;
constexpr double PDF_LINE_PITCH = POINTS_PER_INCH / 6.0 * PDF_GRID_SCALE;
constexpr double PDF_LEFT_MARGIN = (PDF_PAGE_WIDTH - PAGE_COLUMNS * PDF_COLUMN_PITCH) / 2.0;
constexpr double PDF_TOP_MARGIN = (PDF_PAGE_HEIGHT - PAGE_LINES * PDF_LINE_PITCH) / 2.0;

// The content stream of one sheet: its lines as text, top to bottom.
std::string PageContent(const PrintedPage& page);

}  // namespace zg
