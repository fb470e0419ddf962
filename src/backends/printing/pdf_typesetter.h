#pragma once
// Draws laid-out printer pages into a PDF: US Letter sheets, a monospace font, one
// character per column of the printer's grid.
#include <string>
#include <vector>

#include "backends/printing/pdf_page_layout.h"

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

// Writes a complete PDF of the pages (at least one sheet) to the open file
// descriptor, with the title as its document title.  Throws std::runtime_error
// with the reason when the font cannot be found or the file cannot be written.
void TypesetPdf(const std::vector<PrintedPage>& pages, const std::string& title, int fd);

}  // namespace zg
