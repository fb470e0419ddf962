#pragma once
// The keyboard of the real terminal: bytes read through curses, decoded into PC
// keys.  Waiting blocks in poll() on the terminal and on the signal pipe, so a key,
// a resize or a signal wakes it; otherwise it wakes only to blink text drawn by
// hand and to take an ESC on its own as the Escape key.  Ctrl-Z arrives as a byte
// and suspends the program; keys typed while the terminal is too small for the
// screen are thrown away with the bell.
#include <optional>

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
  // Between two operations that take a while (printing): shows the screen and
  // takes what was typed meanwhile, which is kept for the next key waits, thrown
  // away while the notice is up, or a Ctrl-Z that suspends the program now.
  void Attend();

 private:
  // Takes every byte the terminal has sent; false when there was none.
  bool ReadAvailable();
  // The next key, unless the notice is up instead of the screen.
  std::optional<Key> ShownKey();
  void Ignore(const std::string& bytes);

  TerminalView& view_;
  KeyDecoder decoder_;
};

}  // namespace zg
