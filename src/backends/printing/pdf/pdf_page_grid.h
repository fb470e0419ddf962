#pragma once
// Where the printer's grid of 66 lines of 80 columns stands on a sheet of paper.
#include "backends/printing/paper/paper_size.h"

namespace zg {

// Lengths in points; the grid's origin is the sheet's top left corner.
struct PdfPageGrid {
  SheetSize sheet;
  double columnPitch;  // from one column to the next
  double linePitch;    // from one line to the next
  double leftMargin;   // from the sheet's left edge to column 1
  double topMargin;    // from the sheet's top edge to the top of line 1
};

// A line printer prints 10 characters and 6 lines per inch, which fills an
// 11-inch form exactly.  On a sheet the grid keeps that shape, reduced as little
// as it takes to leave every edge a margin that office printers can print next
// to (0.33 inch), and stands centred.  On US Letter the height decides
// the size, on A4 the width.
PdfPageGrid GridOnSheet(SheetSize sheet);

}  // namespace zg
