/*
 * Sounds the curses bell, and redraws the view before sleeping through a pause.
 */
#include "backends/terminal/terminal_clock.h"

#include <curses.h>

#include "backends/posix/posix_io.h"

namespace zg {

void TerminalClock::Beep() { beep(); }

void TerminalClock::Pause(std::chrono::milliseconds length) {
  view_.Refresh();
  SleepFor(length);
}

}  // namespace zg
