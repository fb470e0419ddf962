#pragma once
// The ASCII control characters the devices and back-ends act on, by name: the
// printer's line ends and page breaks, and the bytes a terminal or a key script sends.
// Scoped, because curses and termios define short macros of their own.
#include <string_view>

namespace zg::control {

inline constexpr char CTRL_C = 3;            // ETX: Ctrl-C
inline constexpr char BACKSPACE = 8;         // BS
inline constexpr char LINE_FEED = 10;        // LF
inline constexpr char FORM_FEED = 12;        // FF
inline constexpr char CARRIAGE_RETURN = 13;  // CR
inline constexpr char CTRL_Z = 26;           // SUB: Ctrl-Z
inline constexpr char ESCAPE = 27;           // ESC
inline constexpr char DELETE = 127;          // DEL
// Codes below the space are controls.
inline constexpr char FIRST_PRINTABLE = ' ';
// The printer's line end.
inline constexpr std::string_view CR_LF = "\r\n";

}  // namespace zg::control
