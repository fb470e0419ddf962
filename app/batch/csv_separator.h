#pragma once
// Spreadsheets in many locales save CSV with semicolons, since the comma is their
// decimal mark, and some tools save it with tabs; the header line tells which.
#include <string_view>

namespace zg {

// The separator of the first non-empty line of text: a comma when the line has
// one outside quotes, otherwise a semicolon, otherwise a tab, and a comma when
// it has none of them.
char HeaderSeparator(std::string_view text);

// "comma", "semicolon" or "tab", for messages.
std::string_view SeparatorName(char separator);

}  // namespace zg
