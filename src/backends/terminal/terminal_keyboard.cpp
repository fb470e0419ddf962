#include "backends/terminal/terminal_keyboard.h"

#include <curses.h>
#include <unistd.h>

#include <chrono>

#include "backends/posix/posix_io.h"
#include "devices/device_failure.h"

namespace zg {
namespace {

using std::chrono::milliseconds;

// The rest of an escape sequence follows its ESC at once; later, ESC was Escape.
constexpr milliseconds ESCAPE_WAIT{50};
// The PC's text blinks about twice a second.
constexpr milliseconds BLINK_INTERVAL{500};
// A resize signal that comes just before poll() starts is seen within this time.
constexpr milliseconds RESIZE_CHECK{1000};
constexpr int LAST_BYTE = 255;

}  // namespace

bool TerminalKeyboard::ReadAvailable() {
  bool any = false;
  for (int ch = getch(); ch != ERR; ch = getch()) {
    any = true;
    if (ch == KEY_RESIZE) {
      view_.Resized();
    } else if (ch >= 0 && ch <= LAST_BYTE) {
      decoder_.Feed(std::string(1, static_cast<char>(ch)));
    }
  }
  return any;
}

Key TerminalKeyboard::Poll() {
  view_.Refresh();
  ReadAvailable();
  return decoder_.Next().value_or(Key());
}

Key TerminalKeyboard::Wait() {
  auto nextBlink = std::chrono::steady_clock::now() + BLINK_INTERVAL;
  for (;;) {
    if (auto key = decoder_.Next()) return *key;
    view_.Refresh();
    const bool blinking = view_.BlinksByHand();
    const milliseconds timeout =
        decoder_.Unfinished() ? ESCAPE_WAIT : (blinking ? BLINK_INTERVAL : RESIZE_CHECK);
    const WaitResult result = WaitForInput(STDIN_FILENO, timeout);
    const bool read = ReadAvailable();
    if (result == WaitResult::CLOSED || (result == WaitResult::READY && !read)) {
      throw DeviceFailure(EXIT_KEYBOARD_ENDED, "keyboard input ended: the terminal went away");
    }
    if (result == WaitResult::TIMED_OUT && !read && decoder_.Unfinished()) decoder_.Flush();
    if (blinking && std::chrono::steady_clock::now() >= nextBlink) {
      view_.ToggleBlinkPhase();
      nextBlink = std::chrono::steady_clock::now() + BLINK_INTERVAL;
    }
  }
}

}  // namespace zg
