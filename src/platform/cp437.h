#pragma once
// Code page 437: the character set of every text the program holds.  Screen and
// printer differ only in codes 0-31 and 127: the screen shows them as glyphs, the
// printer keeps them as controls (CR, LF and form feed must reach the paper).
#include <optional>
#include <string>
#include <string_view>

namespace zg {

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
