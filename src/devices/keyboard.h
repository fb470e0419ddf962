#pragma once
// The keyboard: a key is an empty text (no key waiting), one character, or two
// characters for an extended key (code 0, then the PC scan code).
#include <string>

#include "devices/control_characters.h"

namespace zg {

using Key = std::string;

// The two control keys the editors act on, by their PC codes.  Scoped, because
// curses defines KEY_ENTER and KEY_BACKSPACE as macros of its own.
namespace keys {
inline constexpr char ENTER = control::CARRIAGE_RETURN;
inline constexpr char BACKSPACE = control::BACKSPACE;
}  // namespace keys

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
