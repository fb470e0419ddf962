/*
 * Puts characters and colours into the cells at the cursor, with Touch moving the row's and the
 * screen's change counts whenever cells are altered. Filling column 80 leaves the cursor at 81,
 * and the line ends only when further output or a column move needs it, so a full row 25 does not
 * scroll at once.
 */
#include "devices/screen.h"

namespace zg {

Screen::Screen() { Clear(); }

void Screen::Touch(int row) {
  ++rowVersions_[row - 1];
  ++version_;
}

void Screen::Clear() {
  Cell blank{' ', static_cast<std::uint8_t>(foreground_), false,
             static_cast<std::uint8_t>(background_)};
  for (int r = 1; r <= ROWS; ++r) {
    cells_[r - 1].fill(blank);
    written_[r - 1].fill(true);
    Touch(r);
  }
  row_ = 1;
  column_ = 1;
}

void Screen::SetForeground(int colour) {
  // The blink is taken before the mask drops it: 20 gives blinking colour 4.
  blink_ = colour >= BLINK_OFFSET;
  foreground_ = (blink_ ? colour - BLINK_OFFSET : colour) & 0x0F;
}

void Screen::SetColours(int foreground, int background, int border) {
  SetForeground(foreground);
  background_ = background & 0x07;
  // A border alters no cell, so only the screen's count moves, and only for a new value.
  if (border_ != (border & 0x0F)) {
    border_ = border & 0x0F;
    ++version_;
  }
}

void Screen::MoveCursor(int row, int column) {
  if (row >= 1 && row <= ROWS) row_ = row;
  if (column >= 1 && column <= COLUMNS) column_ = column;
}

void Screen::ScrollUp() {
  // Going top down, each row is copied before it is overwritten; the written marks travel with
  // their cells.
  for (int r = 1; r < ROWS; ++r) {
    cells_[r - 1] = cells_[r];
    written_[r - 1] = written_[r];
  }
  cells_[ROWS - 1].fill(Cell{' ', static_cast<std::uint8_t>(foreground_), false,
                             static_cast<std::uint8_t>(background_)});
  written_[ROWS - 1].fill(true);
  for (int r = 1; r <= ROWS; ++r) Touch(r);
}

void Screen::EndLine() {
  column_ = 1;
  if (row_ == ROWS) {
    ScrollUp();
  } else {
    ++row_;
  }
}

void Screen::PutChar(unsigned char ch) {
  if (column_ > COLUMNS) EndLine();
  cells_[row_ - 1][column_ - 1] = Cell{ch, static_cast<std::uint8_t>(foreground_), blink_,
                                       static_cast<std::uint8_t>(background_)};
  written_[row_ - 1][column_ - 1] = true;
  Touch(row_);
  ++column_;
}

void Screen::Write(std::string_view cp437) {
  if (cp437.empty()) return;
  const int size = static_cast<int>(cp437.size());
  // At column 78 five characters would reach column 82, so the line ends first. Only a text of
  // more than 80 characters fails the second test too, and PutChar wraps it.
  if (column_ - 1 + size > COLUMNS) EndLine();
  if (column_ - 1 + size > COLUMNS) {
    for (char ch : cp437) PutChar(static_cast<unsigned char>(ch));
    return;
  }
  // A text that fits the line's rest goes on in one piece, the row touched once.
  Cell cell{' ', static_cast<std::uint8_t>(foreground_), blink_,
            static_cast<std::uint8_t>(background_)};
  for (char ch : cp437) {
    cell.ch = static_cast<unsigned char>(ch);
    written_[row_ - 1][column_ - 1] = true;
    cells_[row_ - 1][column_++ - 1] = cell;
  }
  Touch(row_);
}

void Screen::MoveToColumn(int column) {
  int target = TargetColumn(column, COLUMNS);
  if (column_ > target) EndLine();
  while (column_ < target) PutChar(' ');
}

void Screen::ForgetWrites() {
  for (auto& row : written_) row.fill(false);
}

std::string Screen::RowText(int row) const {
  std::string text;
  for (const Cell& cell : cells_[row - 1]) text += static_cast<char>(cell.ch);
  return text;
}

}  // namespace zg
