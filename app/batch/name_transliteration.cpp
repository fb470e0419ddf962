#include "batch/name_transliteration.h"

#include <algorithm>
#include <array>

namespace zg {
namespace {

// U+00C0 to U+00FF, the letters of Latin-1; empty for the two signs among them.
constexpr char32_t LATIN1_FIRST = 0x00C0;
constexpr std::array<std::string_view, 64> LATIN1_LETTERS = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "I", "I", "I", "I", "I",  "I",   // C0-CF
    "D", "N", "O", "O", "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "TH", "SS",  // D0-DF
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",   // E0-EF
    "D", "N", "O", "O", "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "TH", "Y",   // F0-FF
};

// U+0100 to U+017F, Latin Extended-A: mostly a capital and its small letter.
constexpr char32_t EXTENDED_A_FIRST = 0x0100;
constexpr std::array<std::string_view, 128> EXTENDED_A_LETTERS = {
    "A", "A", "A",  "A",  "A", "A", "C", "C", "C", "C", "C", "C", "C", "C", "D", "D",  // 0100
    "D", "D", "E",  "E",  "E", "E", "E", "E", "E", "E", "E", "E", "G", "G", "G", "G",  // 0110
    "G", "G", "G",  "G",  "H", "H", "H", "H", "I", "I", "I", "I", "I", "I", "I", "I",  // 0120
    "I", "I", "IJ", "IJ", "J", "J", "K", "K", "K", "L", "L", "L", "L", "L", "L", "L",  // 0130
    "L", "L", "L",  "N",  "N", "N", "N", "N", "N", "N", "N", "N", "O", "O", "O", "O",  // 0140
    "O", "O", "OE", "OE", "R", "R", "R", "R", "R", "R", "S", "S", "S", "S", "S", "S",  // 0150
    "S", "S", "T",  "T",  "T", "T", "T", "T", "U", "U", "U", "U", "U", "U", "U", "U",  // 0160
    "U", "U", "U",  "U",  "W", "W", "Y", "Y", "Y", "Z", "Z", "Z", "Z", "Z", "Z", "S",  // 0170
};

struct OtherLetter {
  char32_t ch;
  std::string_view base;
};

// Letters outside the two blocks that names in Europe often hold.
constexpr std::array<OtherLetter, 5> OTHER_LETTERS = {{
    {0x0218, "S"},   // S with comma below (Romanian)
    {0x0219, "S"},   // s with comma below
    {0x021A, "T"},   // T with comma below
    {0x021B, "T"},   // t with comma below
    {0x1E9E, "SS"},  // capital sharp s
}};

// The combining diacritical marks, which decomposed text writes after the letter.
constexpr char32_t COMBINING_FIRST = 0x0300;
constexpr char32_t COMBINING_LAST = 0x036F;

bool IsCombining(char32_t ch) { return ch >= COMBINING_FIRST && ch <= COMBINING_LAST; }

bool IsAsciiLetter(char32_t ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }

// The base letters of ch, or empty when it is no letter of the tables.
std::string_view BaseLetters(char32_t ch) {
  if (ch >= LATIN1_FIRST && ch < LATIN1_FIRST + LATIN1_LETTERS.size()) {
    return LATIN1_LETTERS[ch - LATIN1_FIRST];
  }
  if (ch >= EXTENDED_A_FIRST && ch < EXTENDED_A_FIRST + EXTENDED_A_LETTERS.size()) {
    return EXTENDED_A_LETTERS[ch - EXTENDED_A_FIRST];
  }
  for (const OtherLetter& letter : OTHER_LETTERS) {
    if (letter.ch == ch) return letter.base;
  }
  return {};
}

std::string UpperAscii(char32_t ch) {
  return std::string(1, static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch));
}

void Record(TransliteratedName& name, LetterChange change) {
  const bool known = std::any_of(name.changes.begin(), name.changes.end(),
                                 [&](const LetterChange& c) { return c.given == change.given; });
  if (!known) name.changes.push_back(std::move(change));
}

}  // namespace

TransliteratedName TransliterateName(std::u32string_view name) {
  TransliteratedName result;
  for (std::size_t at = 0; at < name.size();) {
    const char32_t ch = name[at];
    std::size_t end = at + 1;
    while (end < name.size() && IsCombining(name[end])) ++end;
    const std::string_view base = BaseLetters(ch);
    const bool marked = end > at + 1 && (IsAsciiLetter(ch) || !base.empty());
    if (base.empty() && !marked) {
      result.text += ch;
      ++at;
      continue;
    }
    const std::string written = base.empty() ? UpperAscii(ch) : std::string(base);
    result.text.append(written.begin(), written.end());
    Record(result, {std::u32string(name.substr(at, end - at)), written});
    at = end;
  }
  return result;
}

}  // namespace zg
