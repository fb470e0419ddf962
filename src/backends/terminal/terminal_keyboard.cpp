#include "backends/terminal/terminal_keyboard.h"

#include <curses.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "backends/posix/posix_io.h"
#include "devices/control_characters.h"
#include "devices/device_failure.h"

namespace zg {
namespace {

using std::chrono::milliseconds;
using SteadyClock = std::chrono::steady_clock;
using Deadline = SteadyClock::time_point;
// A deadline that is not set.
constexpr Deadline NONE = Deadline::max();

// The rest of an escape sequence follows its ESC at once; later, ESC was Escape.
constexpr milliseconds ESCAPE_WAIT{50};
// The PC's text blinks about twice a second.
constexpr milliseconds BLINK_INTERVAL{500};
constexpr milliseconds WAIT_FOR_EVER{-1};
constexpr int LAST_BYTE = 255;

// Until the nearer of the deadlines, or for ever when there is none.
milliseconds TimeUntil(Deadline first, Deadline second) {
  const Deadline nearest = std::min(first, second);
  if (nearest == NONE) return WAIT_FOR_EVER;
  const auto left = std::chrono::ceil<milliseconds>(nearest - SteadyClock::now());
  return std::max(left, milliseconds{0});
}

bool Passed(Deadline deadline) { return deadline != NONE && SteadyClock::now() >= deadline; }

[[noreturn]] void TerminalWentAway() {
  throw DeviceFailure(EXIT_KEYBOARD_ENDED, "keyboard input ended: the terminal went away");
}

}  // namespace

void TerminalKeyboard::Ignore(const std::string& bytes) {
  // Counted as keys, so that a cursor key's escape sequence is one.
  KeyDecoder counter;
  counter.Feed(bytes);
  counter.Flush();
  int count = 0;
  while (counter.Next()) ++count;
  view_.KeysIgnored(count);
}

bool TerminalKeyboard::ReadAvailable() {
  bool any = false;
  bool suspend = false;
  std::string bytes;
  for (int ch = getch(); ch != ERR; ch = getch()) {
    any = true;
    if (ch == KEY_RESIZE) {
      view_.Resized();
    } else if (ch == control::CTRL_Z) {
      // A byte, as the terminal's suspend character is switched off: so that a
      // printer command of ours never stops in the middle of a report.
      suspend = true;
    } else if (ch >= 0 && ch <= LAST_BYTE) {
      bytes += static_cast<char>(ch);
    }
  }
  if (!bytes.empty()) {
    if (view_.TooSmall()) {
      Ignore(bytes);
    } else {
      decoder_.Feed(bytes);
    }
  }
  if (suspend) {
    view_.Suspend();
    view_.Refresh();
  }
  return any;
}

std::optional<Key> TerminalKeyboard::ShownKey() {
  if (view_.TooSmall()) return std::nullopt;
  return decoder_.Next();
}

void TerminalKeyboard::Attend() {
  view_.Refresh();
  ReadAvailable();
}

Key TerminalKeyboard::Poll() {
  Attend();
  return ShownKey().value_or(Key());
}

Key TerminalKeyboard::Wait() {
  Deadline nextBlink = NONE;
  Deadline escapeEnds = NONE;
  for (;;) {
    if (auto key = ShownKey()) return *key;
    view_.Refresh();
    // The screen may be back from the notice, with keys typed before it.
    if (auto key = ShownKey()) return *key;
    if (!view_.BlinksByHand()) {
      nextBlink = NONE;
    } else if (nextBlink == NONE) {
      nextBlink = SteadyClock::now() + BLINK_INTERVAL;
    }
    if (!decoder_.Unfinished()) {
      escapeEnds = NONE;
    } else if (escapeEnds == NONE) {
      escapeEnds = SteadyClock::now() + ESCAPE_WAIT;
    }
    const WaitResult result = WaitForInput(STDIN_FILENO, TimeUntil(nextBlink, escapeEnds));
    if (result == WaitResult::CLOSED) TerminalWentAway();
    if (result == WaitResult::READY) {
      if (!ReadAvailable()) TerminalWentAway();
      if (decoder_.Unfinished()) escapeEnds = SteadyClock::now() + ESCAPE_WAIT;
    }
    if (Passed(escapeEnds)) {
      decoder_.Flush();
      escapeEnds = NONE;
    }
    if (Passed(nextBlink)) {
      view_.ToggleBlinkPhase();
      nextBlink = SteadyClock::now() + BLINK_INTERVAL;
    }
  }
}

}  // namespace zg
