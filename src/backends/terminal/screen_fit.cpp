#include "backends/terminal/screen_fit.h"

#include <algorithm>
#include <array>

namespace zg {
namespace {

// The code page 437 characters the screen shows as nothing: NUL, the blank and
// the no-break space.
constexpr std::array<unsigned char, 3> BLANK_CHARACTERS = {0x00, ' ', 0xFF};

bool ShowsNothing(unsigned char ch) {
  return std::ranges::any_of(BLANK_CHARACTERS, [ch](unsigned char blank) { return ch == blank; });
}

}  // namespace

bool LastRowCanBeLeftOut(const Screen& screen) {
  constexpr int LAST = Screen::ROWS;
  if (screen.CursorRow() == LAST) return false;
  for (int column = 1; column <= Screen::COLUMNS; ++column) {
    const Cell& cell = screen.At(LAST, column);
    if (!ShowsNothing(cell.ch) || cell.background != screen.At(LAST - 1, column).background) {
      return false;
    }
  }
  return true;
}

bool TerminalFits(const Screen& screen, int columns, int lines) {
  if (columns < Screen::COLUMNS || lines < Screen::ROWS - 1) return false;
  return lines >= Screen::ROWS || LastRowCanBeLeftOut(screen);
}

}  // namespace zg
