#pragma once
// Names the user types in any case (report kinds, column names, paper sizes, the
// ".pdf" of a file) are told apart by their ASCII letters alone, whatever the
// locale says of other bytes.
#include <algorithm>
#include <string_view>

namespace zg {

constexpr char LowerAscii(char ch) {
  return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

constexpr bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

constexpr bool EndsIgnoringCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && SameIgnoringCase(text.substr(text.size() - end.size()), end);
}

}  // namespace zg
