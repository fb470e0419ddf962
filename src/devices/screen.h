#pragma once
// The 80 x 25 colour text screen as plain data: the single source of truth of what
// the user sees.  Back-ends draw it; tests read it cell by cell.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zg {

struct Cell {
  unsigned char ch = ' ';       // code page 437
  std::uint8_t foreground = 7;  // 0-15
  bool blink = false;
  std::uint8_t background = 0;  // 0-7
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  static constexpr int ROWS = 25;
  static constexpr int COLUMNS = 80;
  // Colours 16 and above are the colour less 16, blinking.
  static constexpr int BLINK_OFFSET = 16;

  Screen();

  // All rows blank in the current colours; cursor to row 1, column 1.
  void Clear();
  void SetForeground(int colour);
  void SetColours(int foreground, int background, int border);
  // Rows and columns count from 1; a row of 0 leaves the row unchanged.
  void MoveCursor(int row, int column);
  int CursorRow() const { return row_; }
  // The column of the next write; 81 right after a write that filled column 80.
  int CursorColumn() const { return column_; }
  // Writes at the cursor; a text that does not fit into the rest of the row ends
  // the line first, and a text longer than a row continues on the next rows.
  void Write(std::string_view cp437);
  // Cursor to column 1 of the next row; below row 25 the screen scrolls up.
  void EndLine();
  // Blanks up to column ((c - 1) mod 80) + 1, ending the line first when the
  // cursor is already beyond it; c below 1 or above 256 counts as 1.
  void MoveToColumn(int column);

  const Cell& At(int row, int column) const { return cells_[row - 1][column - 1]; }
  // The characters of a row (80 bytes of code page 437).
  std::string RowText(int row) const;
  int Border() const { return border_; }
  int Foreground() const { return foreground_; }
  bool Blinking() const { return blink_; }
  int Background() const { return background_; }

  // Each row's change count: a viewer repaints the rows whose count moved on.
  std::uint64_t RowVersion(int row) const { return rowVersions_[row - 1]; }
  // Grows with every visible change (cells or border).
  std::uint64_t Version() const { return version_; }

  // Whether a cell was written, cleared or scrolled into since the last
  // ForgetWrites: what a page put on the screen, told from what an earlier page
  // left there.
  bool Written(int row, int column) const { return written_[row - 1][column - 1]; }
  void ForgetWrites();

 private:
  void PutChar(unsigned char ch);
  void Touch(int row);
  void ScrollUp();

  std::array<std::array<Cell, COLUMNS>, ROWS> cells_{};
  std::array<std::array<bool, COLUMNS>, ROWS> written_{};
  std::array<std::uint64_t, ROWS> rowVersions_{};
  std::uint64_t version_ = 0;
  int row_ = 1;
  int column_ = 1;
  int foreground_ = 7;
  bool blink_ = false;
  int background_ = 0;
  int border_ = 0;
};

// The largest column a move takes; a larger one, like one below 1, moves to column 1.
constexpr int LARGEST_COLUMN_ARGUMENT = 256;

// Target column of a move to column c, by the rule every output channel shares;
// inline, since the printer moves for nearly every field of a table.
inline int TargetColumn(int column, int width) {
  if (column < 1 || column > LARGEST_COLUMN_ARGUMENT) column = 1;
  return ((column - 1) % width) + 1;
}

}  // namespace zg
