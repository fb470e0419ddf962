#pragma once
#include <string>

namespace zg {

// The text with the letters a-z made capitals; every other character unchanged.
inline std::string UpperCase(std::string text) {
  for (char& ch : text) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return text;
}

}  // namespace zg
