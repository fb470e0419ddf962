#pragma once
// Centred writing on the screen and the printer, blanking the lower screen rows,
// and blank printer lines.
#include <initializer_list>
#include <span>
#include <string_view>

#include "devices/printer.h"
#include "devices/screen.h"

namespace zg {

// Start column of a centred text: 40 - length / 2, halves rounded to even.
int CentredColumn(int length);

// Writes the text centred on the screen row; the cursor stays right behind it.
void PrintCentered(Screen& screen, std::string_view text, int row);

// Blanks columns 1 to 79 of every row from the first row to row 24.
void ClearRows(Screen& screen, int firstRow);

// Ends the printer line count times.
void PrinterBlankLines(Printer& printer, int count);

// Writes the text as one item at the current column, then ends the line.
void PrintLineOnPrinter(Printer& printer, std::string_view text);

// Writes the text centred on a printer line, then ends the line.
void PrintCenteredOnPrinter(Printer& printer, std::string_view text);
// The same for the text the pieces make together.
void PrintCenteredOnPrinter(Printer& printer, std::span<const std::string_view> pieces);
inline void PrintCenteredOnPrinter(Printer& printer,
                                   std::initializer_list<std::string_view> pieces) {
  PrintCenteredOnPrinter(printer, std::span(pieces.begin(), pieces.size()));
}

}  // namespace zg
