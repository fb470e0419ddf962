#pragma once
// The keyboard of the real terminal: bytes read through curses, decoded into PC
// keys.  Waiting blocks in poll(); it wakes only to blink text drawn by hand, to
// take an ESC on its own as the Escape key, and now and then to notice a resize.
#include "backends/terminal/key_decoder.h"
#include "backends/terminal/terminal_view.h"
#include "devices/keyboard.h"

namespace zg {

class TerminalKeyboard : public Keyboard {
 public:
  explicit TerminalKeyboard(TerminalView& view) : view_(view) {}
  Key Poll() override;
  // Throws DeviceFailure when the terminal goes away (EXIT_KEYBOARD_ENDED) or on
  // Ctrl-C (EXIT_INTERRUPTED).
  Key Wait() override;

 private:
  // Takes every byte the terminal has sent; false when there was none.
  bool ReadAvailable();

  TerminalView& view_;
  KeyDecoder decoder_;
};

}  // namespace zg
