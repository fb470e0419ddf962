#include "atlas/name_folding.h"

#include <algorithm>
#include <cstdint>

namespace zg {
namespace {

// The base letters of U+00C0 .. U+017F (Latin-1 and Latin Extended-A), one
// character each; '*' for the few that are no letters (x and the division sign).
constexpr std::string_view LATIN_BASES =
    "AAAAAAACEEEEIIII"
    "DNOOOOO*OUUUUYTs"
    "aaaaaaaceeeeiiii"
    "dnooooo*ouuuuyty"
    "AaAaAaCcCcCcCcDd"
    "DdEeEeEeEeEeGgGg"
    "GgGgHhHhIiIiIiIi"
    "IiIiJjKkkLlLlLlL"
    "lLlNnNnNnnNnOoOo"
    "OoOoRrRrRrSsSsSs"
    "SsTtTtTtUuUuUuUu"
    "UuUuWwYyYZzZzZzs";
constexpr char32_t FIRST_FOLDED = 0xC0;

char Lower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

// The code point of a two-byte UTF-8 sequence at the text's start, or 0.
char32_t TwoByteCode(std::string_view text) {
  if (text.size() < 2) return 0;
  const auto lead = static_cast<std::uint8_t>(text[0]);
  const auto trail = static_cast<std::uint8_t>(text[1]);
  if ((lead & 0xE0U) != 0xC0U || (trail & 0xC0U) != 0x80U) return 0;
  return static_cast<char32_t>(((lead & 0x1FU) << 6U) | (trail & 0x3FU));
}

// The bytes of the UTF-8 sequence at the text's start: 1 for ASCII and for a
// broken byte.
std::size_t SequenceLength(std::string_view text) {
  const auto lead = static_cast<std::uint8_t>(text[0]);
  std::size_t length = 1;
  if ((lead & 0xE0U) == 0xC0U) length = 2;
  if ((lead & 0xF0U) == 0xE0U) length = 3;
  if ((lead & 0xF8U) == 0xF0U) length = 4;
  return std::min(length, text.size());
}

}  // namespace

std::string BaseLetters(std::string_view name) {
  std::string letters;
  for (std::size_t i = 0; i < name.size();) {
    const char32_t code = TwoByteCode(name.substr(i));
    if (code >= FIRST_FOLDED && code < FIRST_FOLDED + LATIN_BASES.size()) {
      letters += LATIN_BASES[code - FIRST_FOLDED];
      i += 2;
    } else if (static_cast<std::uint8_t>(name[i]) < 0x80U) {
      letters += name[i++];
    } else {
      letters += '?';
      i += SequenceLength(name.substr(i));
    }
  }
  return letters;
}

std::string FoldedName(std::string_view name) {
  std::string folded;
  for (std::size_t i = 0; i < name.size();) {
    const char32_t code = TwoByteCode(name.substr(i));
    if (code >= FIRST_FOLDED && code < FIRST_FOLDED + LATIN_BASES.size()) {
      folded += Lower(LATIN_BASES[code - FIRST_FOLDED]);
      i += 2;
      continue;
    }
    const char ch = name[i++];
    folded += ch == '-' ? ' ' : Lower(ch);
  }
  const std::size_t first = folded.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return folded.substr(first, folded.find_last_not_of(' ') - first + 1);
}

}  // namespace zg
