#pragma once
// Code page 437: the character set of every text the program holds.  Screen and
// printer differ only in codes 0-31 and 127: the screen shows them as glyphs, the
// printer keeps them as controls (CR, LF and form feed must reach the paper).
#include <optional>
#include <string>
#include <string_view>

namespace zg {

// The few characters beyond ASCII that the program's own texts use.
constexpr unsigned char CP437_HORIZONTAL_LINE = 196;
constexpr unsigned char CP437_FULL_BLOCK = 219;
constexpr unsigned char CP437_LOWER_HALF_BLOCK = 220;
constexpr unsigned char CP437_UPPER_HALF_BLOCK = 223;
constexpr unsigned char CP437_SQUARE = 254;  // the input field's placeholder

// A run of one character, such as a rule of horizontal lines.
inline std::string Cp437Run(unsigned char code, int count) {
  return std::string(static_cast<std::size_t>(count), static_cast<char>(code));
}

// The Unicode character a CP437 byte shows on the screen (0-31 and 127 as glyphs).
char32_t ScreenGlyph(unsigned char byte);

// The Unicode character of a CP437 byte in printed text (0-31 and 127 unchanged).
char32_t PrintedGlyph(unsigned char byte);

// The CP437 byte that shows the given Unicode character, if there is one.
std::optional<unsigned char> Cp437FromUnicode(char32_t codePoint);

// UTF-8 encoding of one code point.
std::string Utf8(char32_t codePoint);

// CP437 text as UTF-8, with the screen glyphs.
std::string ScreenTextToUtf8(std::string_view cp437);

}  // namespace zg
