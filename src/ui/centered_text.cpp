/*
 * Centres text about column 40 on the screen and the printer, and blanks screen rows from a given
 * one down to row 24. Both outputs take their starting column from CentredColumn, so they round
 * alike.
 */
#include "ui/centered_text.h"

#include <string>

namespace zg {
namespace {
constexpr int CENTRE_COLUMN = 40;
constexpr int LAST_CLEARED_ROW = 24;
constexpr int CLEARED_COLUMNS = 79;  // column 80 is never written: no wrap, no scroll
}  // namespace

int CentredColumn(int length) {
  // 40 - length / 2 is a whole number or a half; a half goes to the even neighbour.
  int twice = 2 * CENTRE_COLUMN - length;
  if (twice % 2 == 0) return twice / 2;
  // Length 5 gives 75, that is 37.5: below is 37, odd, so the column is 38. Length 3 gives 38.5,
  // and 38 stays.
  int below = (twice - 1) / 2;
  return below % 2 == 0 ? below : below + 1;
}

void PrintCentered(Screen& screen, std::string_view text, int row) {
  screen.MoveCursor(row, CentredColumn(static_cast<int>(text.size())));
  screen.Write(text);
}

void ClearRows(Screen& screen, int firstRow) {
  const std::string blanks(CLEARED_COLUMNS, ' ');
  for (int row = firstRow; row <= LAST_CLEARED_ROW; ++row) {
    screen.MoveCursor(row, 1);
    screen.Write(blanks);
  }
}

void PrinterBlankLines(Printer& printer, int count) {
  for (int i = 0; i < count; ++i) printer.EndLine();
}

void PrintLineOnPrinter(Printer& printer, std::string_view text) {
  printer.Write(text);
  printer.EndLine();
}

void PrintCenteredOnPrinter(Printer& printer, std::string_view text) {
  PrintCenteredOnPrinter(printer, std::span(&text, 1));
}

void PrintCenteredOnPrinter(Printer& printer, std::span<const std::string_view> pieces) {
  std::size_t length = 0;
  for (std::string_view piece : pieces) length += piece.size();
  const int column = CentredColumn(static_cast<int>(length));
  // From 79 characters on the computed column is 0 or less, so the line starts at column 1.
  printer.MoveToColumn(column < 1 ? 1 : column);
  printer.WriteJoined(pieces);
  printer.EndLine();
}

}  // namespace zg
