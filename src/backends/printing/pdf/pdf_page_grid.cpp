/*
 * Fits the line printer's grid onto a sheet with one scale for both directions and centres it.
 */
#include "backends/printing/pdf/pdf_page_grid.h"

#include <algorithm>

#include "backends/printing/paper/paper_form.h"

namespace zg {
namespace {

constexpr double POINTS_PER_INCH = 72.0;
constexpr double LINE_PRINTER_COLUMN_PITCH = POINTS_PER_INCH / 10.0;
constexpr double LINE_PRINTER_LINE_PITCH = POINTS_PER_INCH / 6.0;
constexpr double LEAST_MARGIN = 0.33 * POINTS_PER_INCH;

}  // namespace

PdfPageGrid GridOnSheet(SheetSize sheet) {
  const double fullWidth = PAGE_COLUMNS * LINE_PRINTER_COLUMN_PITCH;
  const double fullHeight = PAGE_LINES * LINE_PRINTER_LINE_PITCH;
  // The 1.0 keeps a large sheet from enlarging the grid. On 612 by 792 points the width allows
  // 564.48 / 576 = 0.98 and the height 744.48 / 792 = 0.94, so 0.94 wins.
  const double scale = std::min({1.0, (sheet.width - 2 * LEAST_MARGIN) / fullWidth,
                                 (sheet.height - 2 * LEAST_MARGIN) / fullHeight});
  return {sheet, LINE_PRINTER_COLUMN_PITCH * scale, LINE_PRINTER_LINE_PITCH * scale,
          (sheet.width - fullWidth * scale) / 2.0, (sheet.height - fullHeight * scale) / 2.0};
}

}  // namespace zg
