#pragma once
// Turns the bytes a terminal (or a key script) sends into keys as the PC keyboard
// gives them: Enter 13, Backspace 8, cursor and function keys as extended keys
// (code 0, then the scan code), a character typed in UTF-8 as its code page 437
// byte.  Both the terminal and the key script read through it.
#include <optional>
#include <string>
#include <string_view>

#include "devices/keyboard.h"

namespace zg {

// PC scan codes of the extended keys a terminal can send.
enum ScanCode : unsigned char {
  SCAN_F1 = 59,
  SCAN_F2 = 60,
  SCAN_F3 = 61,
  SCAN_F4 = 62,
  SCAN_F5 = 63,
  SCAN_F6 = 64,
  SCAN_F7 = 65,
  SCAN_F8 = 66,
  SCAN_F9 = 67,
  SCAN_F10 = 68,
  SCAN_HOME = 71,
  SCAN_UP = 72,
  SCAN_PAGE_UP = 73,
  SCAN_LEFT = 75,
  SCAN_RIGHT = 77,
  SCAN_END = 79,
  SCAN_DOWN = 80,
  SCAN_PAGE_DOWN = 81,
  SCAN_INSERT = 82,
  SCAN_DELETE = 83,
  SCAN_F11 = 133,
  SCAN_F12 = 134,
};

// A key the PC keyboard has no code for (an unknown escape sequence, a character
// outside code page 437): extended, with scan code 0, so that editors ignore it.
Key UnknownKey();

class KeyDecoder {
 public:
  void Feed(std::string_view bytes);
  // The next whole key in the bytes fed so far; nothing while they end inside a
  // sequence that may still go on.  Ctrl-C throws DeviceFailure (interrupted).
  std::optional<Key> Next();
  // No more bytes are coming for now: an unfinished sequence counts as it stands
  // (a lone ESC is the Escape key).
  void Flush() { flushing_ = true; }
  // Bytes are waiting that make no key yet.
  bool Unfinished() const { return !buffer_.empty(); }

 private:
  std::string buffer_;
  bool flushing_ = false;
  bool afterCarriageReturn_ = false;
};

}  // namespace zg
