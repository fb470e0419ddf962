/*
 * Guards the wording of the reading's texts and the way the printer lays them out. Tables of
 * lengths catch a lost or added character, a set catches two cells with the same text, and a few
 * texts are compared in full. The last tests send texts through a Printer into memory and compare
 * what arrives. Bodies and signs count from 1, with 0 giving the empty text, while the length
 * tables count signs from 0.
 */
#include "reading/interpretation_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "reading/reading_fixture.h"
#include "reading/text_lookup.h"
#include "support/memory_printer_destination.h"

namespace zg {
namespace {

using testing::PrintedLines;

// One row of the length table. A sign's length stands at index sign - 1: Saturn's second entry,
// 80, is for Taurus.
struct BodyLengths {
  int body;
  std::array<int, SIGN_COUNT> lengths;  // signs 1..12
};

// The length of every text as it was written down: a dropped or doubled blank in
// a copy shows here first.
constexpr std::array<BodyLengths, BODY_COUNT> BODY_TEXT_LENGTHS = {{
    {MERCURY, {103, 91, 119, 79, 96, 88, 133, 75, 91, 92, 103, 77}},
    {VENUS, {67, 87, 74, 104, 52, 89, 71, 60, 106, 112, 93, 63}},
    {MARS, {99, 52, 97, 100, 98, 102, 91, 68, 66, 94, 79, 73}},
    {JUPITER, {59, 114, 93, 73, 40, 69, 113, 106, 73, 58, 77, 110}},
    {SATURN, {44, 80, 73, 105, 58, 59, 108, 73, 107, 79, 66, 51}},
    {URANUS, {62, 75, 63, 86, 89, 88, 44, 88, 91, 90, 62, 71}},
    {NEPTUNE, {74, 60, 97, 76, 52, 58, 71, 56, 47, 39, 56, 45}},
    {PLUTO, {70, 110, 67, 69, 53, 74, 53, 65, 68, 68, 77, 59}},
    {SUN, {166, 193, 203, 189, 169, 204, 209, 189, 188, 215, 194, 175}},
    {MOON, {98, 95, 102, 97, 138, 103, 94, 104, 114, 108, 103, 101}},
}};
constexpr std::array<int, SIGN_COUNT> ASCENDANT_TEXT_LENGTHS = {35, 30, 35, 30, 36, 32,
                                                                36, 21, 36, 30, 33, 32};

// A text edited on purpose needs its length changed in the tables too; an edit that keeps the
// length passes this test.
TEST(InterpretationTexts, EveryTextHasItsLength) {
  for (const BodyLengths& row : BODY_TEXT_LENGTHS) {
    for (int sign = 1; sign <= SIGN_COUNT; ++sign) {
      EXPECT_EQ(BodySignText(row.body, sign).size(), row.lengths[sign - 1])
          << "body " << row.body << ", sign " << sign;
    }
  }
  for (int sign = 1; sign <= SIGN_COUNT; ++sign) {
    EXPECT_EQ(ASCENDANT_TEXTS[sign].size(), ASCENDANT_TEXT_LENGTHS[sign - 1]) << "sign " << sign;
  }
}

TEST(InterpretationTexts, EveryCellHoldsItsOwnPrintableText) {
  std::set<std::string_view> seen;
  for (int body = 1; body <= BODY_COUNT; ++body) {
    for (int sign = 1; sign <= SIGN_COUNT; ++sign) {
      std::string_view text = BodySignText(body, sign);
      // The set compares the characters, not the addresses, so a text copied into a second cell
      // fails to insert.
      EXPECT_TRUE(seen.insert(text).second) << "body " << body << ", sign " << sign;
      // Bytes from 128 up fail whether char is signed or not: as a signed char they are negative
      // and so below the blank. Line ends and tabs fail too.
      for (char ch : text) EXPECT_TRUE(ch >= ' ' && ch <= '~') << "body " << body;
    }
  }
}

struct UnprintedText {
  int body;
  int sign;
  std::string_view text;
};

// No date from 1900 to 2000 puts Neptune or Pluto in these signs, so no golden
// printout holds their texts (scripts/golden_coverage.py --pick shows it): a changed
// letter in one of them shows here instead.
constexpr std::array<UnprintedText, 8> TEXTS_NO_DATE_PRINTS = {{
    {NEPTUNE, 1, "You are impelled in the direction of reforming the existing establishment."},
    {NEPTUNE, 2, "You have a strong leaning toward luxury, ease and mysticism."},
    {NEPTUNE, 12, "You are a good member of the family and home."},
    {PLUTO, 1, "A tendency to violence  can mar your ability to make deep friendships."},
    {PLUTO, 2,
     "Strong sense of propriety often prevents you from expressing your inner         "
     "thoughts that need resolution."},
    {PLUTO, 10, "A sense of adventure often takes you into mind expanding situations."},
    {PLUTO, 11, "You will take charge if it means little risk to you or exposure to criticism."},
    {PLUTO, 12, "You are easy going and create an atmosphere of camaraderie."},
}};

// Blanks count in the comparison. Pluto in Taurus has nine after "inner": they bring its 71
// characters to 80, so "thoughts" opens the second printer line.
TEST(InterpretationTexts, TextsNoDatePrintsAreAsWritten) {
  for (const UnprintedText& cell : TEXTS_NO_DATE_PRINTS) {
    EXPECT_EQ(BodySignText(cell.body, cell.sign), cell.text)
        << "body " << cell.body << ", sign " << cell.sign;
  }
}

TEST(InterpretationTexts, ZeroBodyOrSignGivesTheEmptyText) {
  EXPECT_EQ(BodySignText(0, 0), "");
  EXPECT_EQ(BodySignText(0, 5), "");
  EXPECT_EQ(BodySignText(SUN, 0), "");
  EXPECT_EQ(ASCENDANT_TEXTS[0], "");
  EXPECT_EQ(ASCENDANT_TEXTS[8], "You are an extremist.");
}

// Written from column 1, each long text breaks between two words after column 80
// and 160; only two texts run a word straight on after position 80.
TEST(InterpretationTexts, LongTextsBreakBetweenWords) {
  // Skipping by content leaves out just these two cells, since no two texts are equal.
  const std::set<std::string_view> runOn = {BodySignText(SUN, 4), BodySignText(SATURN, 7)};
  for (int body = 1; body <= BODY_COUNT; ++body) {
    for (int sign = 1; sign <= SIGN_COUNT; ++sign) {
      std::string_view text = BodySignText(body, sign);
      if (runOn.contains(text)) continue;
      // A text of exactly 80 characters has no break to check; one of 166 is checked at 80 and
      // 160.
      for (std::size_t end = 80; end < text.size(); end += 80) {
        EXPECT_TRUE(text[end - 1] == ' ' || text[end] == ' ')
            << "body " << body << ", sign " << sign << " at " << end;
      }
    }
  }
  EXPECT_NE(BodySignText(SUN, 4).find("consideration andsympathy;"), std::string_view::npos);
  // Counted from 0, the comma is character 79 and "the" starts at 80, so the line breaks there
  // with no blank on either side.
  EXPECT_EQ(BodySignText(SATURN, 7).find("art,the theatre"), 76U);
}

// The text has 166 characters: two full lines of 80 and the six of "power.", which need EndLine to
// finish their line.
TEST(InterpretationTexts, SunInAriesBreaksIntoThreePrinterLines) {
  MemoryPrinterDestination destination;
  Printer printer(destination);
  printer.Write(BodySignText(SUN, 1));
  printer.EndLine();
  EXPECT_EQ(PrintedLines(destination.Bytes()),
            (std::vector<std::string>{
                "",  // too long for the line it would start on: that line is ended first
                "You are pioneering, headstrong and implusive.  Full of ambition, you love new   ",
                "ideas and enterprises.  You have tremendous enthusiasm, persisitence and will   ",
                "power."}));
}

// Exactly 80 characters still fit, so no line is ended before them, and the printer ends the full
// line itself without EndLine.
TEST(InterpretationTexts, SaturnInTaurusFillsOneWholeLine) {
  std::string_view text = BodySignText(SATURN, 2);
  EXPECT_EQ(text.size(), 80U);
  EXPECT_EQ(text.find("  "), std::string_view::npos);
  MemoryPrinterDestination destination;
  Printer printer(destination);
  printer.Write(text);
  EXPECT_EQ(destination.Bytes(), std::string(text) + "\r\n");
}

}  // namespace
}  // namespace zg
