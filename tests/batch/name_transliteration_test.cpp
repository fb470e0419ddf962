// Letters with diacritics become the base letters a name is spelt with where
// they are missing; everything else is left for the name field's own rule.
#include "batch/name_transliteration.h"

#include <gtest/gtest.h>

namespace zg {
namespace {

struct Letter {
  char32_t given;
  std::string written;
};

TEST(NameTransliterationTest, LettersBecomeTheirBaseLetters) {
  const std::vector<Letter> letters = {
      {U'\u00C0', "A"},  {U'\u00C5', "A"},  {U'\u00C6', "AE"}, {U'\u00C7', "C"},  {U'\u00D0', "D"},
      {U'\u00D1', "N"},  {U'\u00D6', "O"},  {U'\u00D8', "O"},  {U'\u00DC', "U"},  {U'\u00DD', "Y"},
      {U'\u00DE', "TH"}, {U'\u00DF', "SS"}, {U'\u00E0', "A"},  {U'\u00E6', "AE"}, {U'\u00E9', "E"},
      {U'\u00EF', "I"},  {U'\u00F0', "D"},  {U'\u00F1', "N"},  {U'\u00F8', "O"},  {U'\u00FC', "U"},
      {U'\u00FE', "TH"}, {U'\u00FF', "Y"},  {U'\u0100', "A"},  {U'\u0107', "C"},  {U'\u010D', "C"},
      {U'\u0111', "D"},  {U'\u011B', "E"},  {U'\u011F', "G"},  {U'\u0127', "H"},  {U'\u0131', "I"},
      {U'\u0133', "IJ"}, {U'\u0142', "L"},  {U'\u0144', "N"},  {U'\u014B', "N"},  {U'\u0151', "O"},
      {U'\u0152', "OE"}, {U'\u0153', "OE"}, {U'\u0159', "R"},  {U'\u015F', "S"},  {U'\u0161', "S"},
      {U'\u0163', "T"},  {U'\u016F', "U"},  {U'\u0171', "U"},  {U'\u0175', "W"},  {U'\u0178', "Y"},
      {U'\u017E', "Z"},  {U'\u017F', "S"},  {U'\u0219', "S"},  {U'\u021B', "T"},  {U'\u1E9E', "SS"},
  };
  for (const Letter& letter : letters) {
    const TransliteratedName name = TransliterateName(std::u32string(1, letter.given));
    EXPECT_EQ(name.text, std::u32string(letter.written.begin(), letter.written.end()))
        << static_cast<unsigned>(letter.given);
    ASSERT_EQ(name.changes.size(), 1U);
    EXPECT_EQ(name.changes[0].written, letter.written);
  }
}

TEST(NameTransliterationTest, OtherCharactersStayAndEachChangeIsListedOnce) {
  // The multiplication and division signs, Greek, Cyrillic and CJK are no Latin letters.
  for (char32_t kept : {U'\u00D7', U'\u00F7', U'\u03B1', U'\u0416', U'\u65E5', U'-', U'a'}) {
    const TransliteratedName name = TransliterateName(std::u32string(1, kept));
    EXPECT_EQ(name.text, std::u32string(1, kept));
    EXPECT_TRUE(name.changes.empty());
  }
  const TransliteratedName name = TransliterateName(U"\u00E9l\u00E9onore e\u0301\u0302 \u0301x");
  EXPECT_EQ(name.text, U"ElEonore E \u0301x");  // a mark after no letter is left as it is
  ASSERT_EQ(name.changes.size(), 2U);
  EXPECT_EQ(name.changes[0].given, U"\u00E9");
  EXPECT_EQ(name.changes[1].given, U"e\u0301\u0302");
  EXPECT_EQ(name.changes[1].written, "E");
}

}  // namespace
}  // namespace zg
