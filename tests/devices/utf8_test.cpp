#include "devices/utf8.h"

#include <gtest/gtest.h>

namespace zg {
namespace {

struct FrontCase {
  std::string_view bytes;
  Utf8Front::Kind kind;
  char32_t code;  // compared for a character only
  std::size_t length;
};

constexpr auto CHARACTER = Utf8Front::CHARACTER;
constexpr auto BROKEN = Utf8Front::BROKEN;
constexpr auto UNFINISHED = Utf8Front::UNFINISHED;

constexpr FrontCase FRONT_CASES[] = {
    // Characters of every length, at the ends of their ranges, and what follows
    // them left for the next call.
    {"A", CHARACTER, U'A', 1},
    {"Ab", CHARACTER, U'A', 1},
    {"\xC2\x80", CHARACTER, 0x80, 2},
    {"\xC3\xA9x", CHARACTER, 0xE9, 2},
    {"\xDF\xBF", CHARACTER, 0x7FF, 2},
    {"\xE0\xA0\x80", CHARACTER, 0x800, 3},
    {"\xED\x9F\xBF", CHARACTER, 0xD7FF, 3},
    {"\xEE\x80\x80", CHARACTER, 0xE000, 3},
    {"\xEF\xBF\xBF", CHARACTER, 0xFFFF, 3},
    {"\xF0\x90\x80\x80", CHARACTER, 0x10000, 4},
    {"\xF0\x9F\x98\x80", CHARACTER, 0x1F600, 4},
    {"\xF4\x8F\xBF\xBF", CHARACTER, 0x10FFFF, 4},
    // Bytes that begin no character.
    {"\x80", BROKEN, 0, 1},
    {"\xBF", BROKEN, 0, 1},
    {"\xC0\x80", BROKEN, 0, 1},
    {"\xC1\xBF", BROKEN, 0, 1},
    {"\xF5\x80\x80\x80", BROKEN, 0, 1},
    {"\xFF", BROKEN, 0, 1},
    // Overlong forms, surrogates and codes beyond U+10FFFF.
    {"\xE0\x80\x80", BROKEN, 0, 3},
    {"\xE0\x9F\xBF", BROKEN, 0, 3},
    {"\xF0\x8F\xBF\xBF", BROKEN, 0, 4},
    {"\xED\xA0\x80", BROKEN, 0, 3},
    {"\xED\xBF\xBF", BROKEN, 0, 3},
    {"\xF4\x90\x80\x80", BROKEN, 0, 4},
    // A sequence cut short by a byte that does not continue it ends before that byte.
    {"\xC3z", BROKEN, 0, 1},
    {"\xE2\x82z", BROKEN, 0, 2},
    {"\xF0\x9F\x98\xC3", BROKEN, 0, 3},
    // The bytes end inside a character that has begun well.
    {"\xC3", UNFINISHED, 0, 1},
    {"\xE2\x82", UNFINISHED, 0, 2},
    {"\xF0\x9F\x98", UNFINISHED, 0, 3},
};

TEST(Utf8Front, DecodesTheFirstCharacterOrSaysWhyNot) {
  for (const FrontCase& c : FRONT_CASES) {
    const Utf8Front front = DecodeUtf8Front(c.bytes);
    testing::Message bytes;
    for (unsigned char byte : c.bytes) bytes << std::hex << int{byte} << " ";
    EXPECT_EQ(front.kind, c.kind) << bytes;
    EXPECT_EQ(front.length, c.length) << bytes;
    if (c.kind == CHARACTER) {
      EXPECT_EQ(front.code, c.code) << bytes;
    }
  }
}

TEST(Utf8, WellFormedTextGivesItsCharacters) {
  EXPECT_EQ(DecodeUtf8(""), U"");
  EXPECT_EQ(DecodeUtf8("Zo\xC3\xAB"), U"Zo\u00EB");
  EXPECT_EQ(DecodeUtf8("\xE2\x94\x80\xF0\x9F\x98\x80!"), U"\u2500\U0001F600!");
  for (std::string_view text : {"", "Zo\xC3\xAB", "\xE2\x94\x80\xF0\x9F\x98\x80!"}) {
    EXPECT_TRUE(IsUtf8(text)) << text;
  }
}

TEST(Utf8, AnyFaultAnywhereGivesNothing) {
  for (std::string_view text : {"ab\xC3", "a\x80z", "\xED\xA0\x80", "\xC0\xAF", "ok\xFF"}) {
    EXPECT_EQ(DecodeUtf8(text), std::nullopt) << text;
    EXPECT_FALSE(IsUtf8(text)) << text;
  }
}

}  // namespace
}  // namespace zg
