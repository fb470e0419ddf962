#pragma once
// Values from outside (the command line, a batch file) as messages show them:
// never a control character or a broken byte that a terminal would act on or
// that would cut a message short.
#include <string>
#include <string_view>

namespace zg {

// The text with every control character (C0, DEL, C1) written as its code,
// "<U+001B>", and every byte that is no UTF-8 character in hexadecimal, "<0xE9>".
std::string Escaped(std::string_view text);

// The escaped text in quotes.
std::string Quoted(std::string_view text);

// Bare when the text is one plain word of printable ASCII, otherwise quoted.
std::string Shown(std::string_view text);

}  // namespace zg
