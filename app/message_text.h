#pragma once
// The text of a message the program prints to standard error: "zenithgram: "
// before it, and broken at blanks into lines a terminal shows whole.
#include <string>
#include <string_view>

namespace zg {

// Lines of at most this many columns, unless a single word is longer.
inline constexpr std::size_t MESSAGE_WIDTH = 78;

// The message with its program name, broken into lines that each end with a line
// end; the lines after the first are indented, so that they read as one message.
std::string MessageText(std::string_view message);

}  // namespace zg
