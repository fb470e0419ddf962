#pragma once
// The text colours of the PC screen by name; 16 and above blink.

namespace zg::colour {

constexpr int BLACK = 0;
constexpr int BLUE = 1;
constexpr int GREEN = 2;
constexpr int CYAN = 3;
constexpr int RED = 4;
constexpr int LIGHT_GREEN = 10;
constexpr int LIGHT_CYAN = 11;
constexpr int YELLOW = 14;
constexpr int BLINKING_RED = 16 + RED;

}  // namespace zg::colour
