/*
 * Checks the two readings of a code page 437 byte, as a glyph on the screen and as a character
 * sent to print, and the way back from Unicode to a byte. The way back is tied to the printed
 * reading, so glyphs that appear on the screen alone have no byte. The UTF-8 encoder and decoder
 * are checked against each other at the length boundaries, and then whole screen texts are
 * converted.
 */
#include "devices/cp437.h"

#include <gtest/gtest.h>

#include <set>

#include "devices/utf8.h"

namespace zg {
namespace {

// The two readings differ for the control bytes: 0x0A is U+25D9 on the screen but stays a line
// feed in print, while 0x41 is the letter A in both.
struct GlyphCase {
  unsigned char byte;
  char32_t screen;
  char32_t printed;
};

// The ends of each part of the code page, the controls the printer needs and the
// characters the program's own texts draw with.
constexpr GlyphCase GLYPH_CASES[] = {
    {0x00, U' ', 0x00},           {0x01, U'\u263A', 0x01},      {0x0A, U'\u25D9', '\n'},
    {0x0C, U'\u2640', '\f'},      {0x0D, U'\u266A', '\r'},      {0x1B, U'\u2190', 0x1B},
    {0x1F, U'\u25BC', 0x1F},      {0x20, U' ', U' '},           {0x41, U'A', U'A'},
    {0x7E, U'~', U'~'},           {0x7F, U'\u2302', 0x7F},      {0x80, U'\u00C7', U'\u00C7'},
    {0x9E, U'\u20A7', U'\u20A7'}, {0xB0, U'\u2591', U'\u2591'}, {0xC4, U'\u2500', U'\u2500'},
    {0xDB, U'\u2588', U'\u2588'}, {0xDC, U'\u2584', U'\u2584'}, {0xDF, U'\u2580', U'\u2580'},
    {0xE1, U'\u00DF', U'\u00DF'}, {0xFE, U'\u25A0', U'\u25A0'}, {0xFF, U'\u00A0', U'\u00A0'},
};

TEST(Cp437, ScreenShowsGlyphsWherePrintKeepsControls) {
  for (const GlyphCase& c : GLYPH_CASES) {
    EXPECT_EQ(ScreenGlyph(c.byte), c.screen) << "byte " << int{c.byte};
    EXPECT_EQ(PrintedGlyph(c.byte), c.printed) << "byte " << int{c.byte};
  }
}

TEST(Cp437, NamedCharactersAreTheGlyphsTheirNamesSay) {
  EXPECT_EQ(ScreenGlyph(CP437_HORIZONTAL_LINE), U'\u2500');
  EXPECT_EQ(ScreenGlyph(CP437_FULL_BLOCK), U'\u2588');
  EXPECT_EQ(ScreenGlyph(CP437_LOWER_HALF_BLOCK), U'\u2584');
  EXPECT_EQ(ScreenGlyph(CP437_UPPER_HALF_BLOCK), U'\u2580');
  EXPECT_EQ(ScreenGlyph(CP437_SQUARE), U'\u25A0');
}

// A glyph written twice into the table would send two bytes to one character and
// leave one byte unreachable from Unicode.
TEST(Cp437, EveryByteComesBackFromItsPrintedGlyph) {
  std::set<char32_t> glyphs;
  // The counter is an int because an unsigned char would wrap from 0xFF to 0 and the loop would
  // not end.
  for (int byte = 0; byte <= 0xFF; ++byte) {
    const char32_t glyph = PrintedGlyph(static_cast<unsigned char>(byte));
    EXPECT_TRUE(glyphs.insert(glyph).second) << "byte " << byte;
    EXPECT_EQ(Cp437FromUnicode(glyph), byte) << "byte " << byte;
  }
}

// U+263A and U+2302 are what the screen shows for 0x01 and 0x7F, yet they are refused here, since
// those bytes print as the control codes themselves.
TEST(Cp437, CharactersOutsideTheCodePageHaveNoByte) {
  for (char32_t codePoint : {U'\u20AC', U'\u00E3', U'\u263A', U'\u2302', U'\U0001F600'}) {
    EXPECT_EQ(Cp437FromUnicode(codePoint), std::nullopt)
        << std::hex << static_cast<unsigned>(codePoint);
  }
}

// The bytes are a view with its own length because U+0000 encodes as a single zero byte, at which
// a plain C string would already end.
struct EncodingCase {
  char32_t codePoint;
  std::string_view bytes;
};

// The first and last code point of every length.
constexpr EncodingCase ENCODING_CASES[] = {
    {0x00, std::string_view("\0", 1)},
    {0x7F, "\x7F"},
    {0x80, "\xC2\x80"},
    {0x7FF, "\xDF\xBF"},
    {0x800, "\xE0\xA0\x80"},
    {0xFFFF, "\xEF\xBF\xBF"},
    {0x10000, "\xF0\x90\x80\x80"},
    {0x10FFFF, "\xF4\x8F\xBF\xBF"},
};

TEST(Utf8Encoding, EachLengthFromItsFirstToItsLastCodePoint) {
  for (const EncodingCase& c : ENCODING_CASES) {
    EXPECT_EQ(Utf8(c.codePoint), c.bytes) << std::hex << static_cast<unsigned>(c.codePoint);
    EXPECT_EQ(DecodeUtf8(Utf8(c.codePoint)), std::u32string(1, c.codePoint))
        << std::hex << static_cast<unsigned>(c.codePoint);
  }
}

TEST(Cp437, ScreenTextBecomesUtf8GlyphByGlyph) {
  EXPECT_EQ(ScreenTextToUtf8(""), "");
  // The carriage return becomes its screen glyph U+266A here and does not end the line.
  EXPECT_EQ(ScreenTextToUtf8("A\x01\xC4\xDB\r"), "A\u263A\u2500\u2588\u266A");
  EXPECT_EQ(ScreenTextToUtf8(Cp437Run(CP437_SQUARE, 3)), "\u25A0\u25A0\u25A0");
}

}  // namespace
}  // namespace zg
