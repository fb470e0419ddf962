#pragma once
// Most terminal emulators open at 80 x 24, one row short of the screen.  The
// sessions leave the last row empty, so such a terminal shows rows 1 to 24 for
// as long as nothing would be hidden.
#include "devices/screen.h"

namespace zg {

// The last row holds only blanks in the background of the row above it, and
// the cursor is not in it: a terminal one row short loses nothing without it.
bool LastRowCanBeLeftOut(const Screen& screen);

// Whether a terminal of columns x lines can show the screen now: 80 x 25 or more
// always, 80 x 24 while the last row can be left out.
bool TerminalFits(const Screen& screen, int columns, int lines);

}  // namespace zg
