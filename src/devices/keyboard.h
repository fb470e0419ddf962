#pragma once
// The keyboard: a key is an empty text (no key waiting), one character, or two
// characters for an extended key (code 0, then the PC scan code).
#include <deque>
#include <string>
#include <string_view>

namespace zg {

using Key = std::string;

constexpr char KEY_ENTER = 13;
constexpr char KEY_BACKSPACE = 8;

// An extended key: code 0 followed by its scan code.
Key ExtendedKey(unsigned char scanCode);

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // The next key if one is waiting, otherwise the empty text; never blocks.
  virtual Key Poll() = 0;
  // Blocks until a key is there and returns it; never spins the CPU.
  virtual Key Wait() = 0;
};

}  // namespace zg
