#pragma once
// Tones and pauses on the real terminal.  A pause first shows the screen, so that
// the user reads what the program waits over, and sleeps without spinning.
#include "backends/terminal/terminal_view.h"
#include "devices/clock.h"

namespace zg {

class TerminalClock : public Clock {
 public:
  explicit TerminalClock(TerminalView& view) : view_(view) {}
  void Beep() override;
  void Pause(std::chrono::milliseconds length) override;

 private:
  TerminalView& view_;
};

}  // namespace zg
