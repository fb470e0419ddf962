/*
 * Checks the printed ascendant page whole, then by its parts: the table of rising signs over the
 * day, the list of body pairs, and the lines that a birth time and place add.
 * ephemeris.sunLongitude steers the table and the longitudes of the bodies steer the pairs, so a
 * test can vary one and hold the other. Most lines are found by index, counted from the bottom
 * where the pairs are checked, so a line added to the page shifts the expected places.
 */
#include "report/ascendant_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "reading/interpretation_texts.h"
#include "report/printed_report.h"
#include "support/body_longitudes.h"
#include "support/centred_line.h"

namespace zg {
namespace {

using testing::Centred;
using testing::EphemerisAt;

// Ten bodies 17 degrees apart: no opposition and no conjunction at all.
constexpr std::array<double, BODY_COUNT + 1> NO_PAIRS = {0,  0,   17,  34,  51, 68,
                                                         85, 102, 119, 136, 153};

class AscendantPageTest : public ::testing::Test {
 protected:
  // Moves the table only: with Print(100) the Sun among the bodies keeps its 136 degrees from
  // NO_PAIRS. The printer lives as long as the test and its lines are read back by index, so a
  // test calls this once.
  std::vector<std::string> Print(double sunLongitude) {
    ephemeris.sunLongitude = sunLongitude;
    PrintAscendantPage(test.printer, ReportInput{birth, ephemeris}, ASCENDANT_TEXTS);
    EXPECT_EQ(test.printer.Column(), 1);
    return test.Lines();
  }

  BirthData birth{1955, 3, 5, "ANNA LEE"};
  // The largest distance is 153 degrees and the smallest 17, clear of the page's limits of 175 and
  // 5.
  Ephemeris ephemeris = EphemerisAt(NO_PAIRS);
  testing::PrintedReport test;
};

// A table line: the times in columns 1 to 19, the sign from column 28 and its
// text from column 44.
std::string TableLine(std::string times, std::string_view sign, std::string_view text) {
  // resize cuts as well as pads, so times must not pass 27 characters. The longest sign,
  // Sagittarius, ends in column 38, short of the second resize at 43.
  times.resize(27, ' ');
  times += sign;
  times.resize(43, ' ');
  return times + std::string(text);
}

const std::vector<std::string> TABLE_NOTES = {
    "Ascendant signs are commonly referred to as Rising Signs and influence many",
    "phases of daily life.  Persons born on the edge of a sign, very close to",
    "another sign may find that their rising sign carries considerable influence.",
    "",
    "NOTE: These assignments of ascendants are based on latitude 40 degrees and a",
    "      longitude centrally located within a time zone. The ascendant may vary",
    "      by one sign if the actual location of birth is significantly different.",
    "",
    "Given below are any oppositions or conjuctions of sun moon and planets.",
    "Oppositions are when two bodies are on opposite sides of the Earth and one",
    "body is less than 5 degrees from a straight line drawn through the other body",
    "and the center of the earth.  Conjuctions are when two bodies are on the same",
    "side of the Earth and the bodies are less than 5 degrees apart.",
    "",
    "",
};

// Expected as the last lines with or without pairs, which lets the pair test count back from the
// end.
const std::vector<std::string> CLOSING_NOTE = {
    "",
    Centred("* * * *  N O T E   * * * *"),
    "",
    Centred("For some horoscopes there are no oppositions or conjunctions."),
    "The precise interpretation of oppositions and conjuctions requires special",
    "analysis.  Advanced astrological texts should be consulted for these methods.",
};

// Thirteen rows cover twelve signs, because midnight cuts one two-hour stretch in two: Aries has
// 0:00 to 1:39 and 23:39 to 24:00, 99 and 21 minutes.
TEST_F(AscendantPageTest, PageWithNoPairsHasEveryColumnInItsPlace) {
  std::vector<std::string> expected = {
      "",
      "",
      Centred("ASCENDANT SIGN, OPPOSITIONS and CONJUNCTIONS for ANNA LEE"),
      Centred("Birthdate:  5 March  1955"),
      "",
      " USING YOUR TIME OF BIRTH, OBTAIN YOUR ASCENDANT (RISING) SIGN FROM THIS TABLE",
      "",
      "",
      "    TIME OF BIRTH       ASCENDANT SIGN        INTERPRETATION",
      "",
      TableLine("  0 : 00 TO  1 : 39", "Aries", "Strong likes and dislikes are held."),
      TableLine("  1 : 39 TO  3 : 39", "Taurus", "Precise, patient and stubborn."),
      TableLine("  3 : 39 TO  5 : 39", "Gemini", "Original,have good ideas,ambitious."),
      TableLine("  5 : 39 TO  7 : 39", "Cancer", "You are capricious and clever."),
      TableLine("  7 : 39 TO  9 : 39", "Leo", "Your nature is benevolent and noble."),
      TableLine("  9 : 39 TO 11 : 39", "Virgo", "Discriminating sense of justice."),
      TableLine(" 11 : 39 TO 13 : 39", "Libra", "Optimistic, candid, good will power."),
      TableLine(" 13 : 39 TO 15 : 39", "Scorpio", "You are an extremist."),
      TableLine(" 15 : 39 TO 17 : 39", "Sagittarius", "Reticent, sensitive, impressionable."),
      TableLine(" 17 : 39 TO 19 : 39", "Capricorn", "Prudence, caution, melancholy."),
      TableLine(" 19 : 39 TO 21 : 39", "Aquarius", "Honest, sincere, very idealistic."),
      TableLine(" 21 : 39 TO 23 : 39", "Pisces", "Romantic, imaginative, restless."),
      TableLine(" 23 : 39 TO 24 : 00", "Aries", "Strong likes and dislikes are held."),
      "",
  };
  expected.insert(expected.end(), TABLE_NOTES.begin(), TABLE_NOTES.end());
  expected.insert(expected.end(), CLOSING_NOTE.begin(), CLOSING_NOTE.end());
  EXPECT_EQ(Print(100), expected);
}

// The rows of the table, from the line after the column headings' empty line.
std::vector<std::string> TableRows(const std::vector<std::string>& lines) {
  // Counted from 0, and right only for a page without a birth time and place; with them, other
  // lines stand from index 4 on.
  constexpr std::size_t FIRST_ROW = 10;
  return {lines.begin() + FIRST_ROW, lines.begin() + FIRST_ROW + 13};
}

// The hour is filled with a blank and the minutes with a zero. The two parts of the cut stretch
// again make two hours: 6 minutes at the start and 114 at the end.
TEST_F(AscendantPageTest, MinutesBelowTenKeepTheirLeadingZero) {
  std::vector<std::string> rows = TableRows(Print(50));
  EXPECT_EQ(rows[0],
            TableLine("  0 : 00 TO  0 : 06", "Pisces", "Romantic, imaginative, restless."));
  EXPECT_EQ(rows[1],
            TableLine("  0 : 06 TO  2 : 06", "Aries", "Strong likes and dislikes are held."));
  EXPECT_EQ(rows[5],
            TableLine("  8 : 06 TO 10 : 06", "Leo", "Your nature is benevolent and noble."));
  EXPECT_EQ(rows[6], TableLine(" 10 : 06 TO 12 : 06", "Virgo", "Discriminating sense of justice."));
  EXPECT_EQ(rows[12],
            TableLine(" 22 : 06 TO 24 : 00", "Pisces", "Romantic, imaginative, restless."));
}

// The first row stays though it lasts no time, so the table keeps its thirteen rows; Capricorn
// then has its full two hours in the last one.
TEST_F(AscendantPageTest, SunAtZeroStartsWithAnEmptyFirstStretch) {
  std::vector<std::string> rows = TableRows(Print(0));
  EXPECT_EQ(rows[0],
            TableLine("  0 : 00 TO  0 : 00", "Capricorn", "Prudence, caution, melancholy."));
  EXPECT_EQ(rows[1],
            TableLine("  0 : 00 TO  2 : 00", "Aquarius", "Honest, sincere, very idealistic."));
  EXPECT_EQ(rows[12],
            TableLine(" 22 : 00 TO 24 : 00", "Capricorn", "Prudence, caution, melancholy."));
}

TEST_F(AscendantPageTest, OppositionsAreListedBeforeConjunctions) {
  // Mercury at 10 and Venus at 190 are exactly opposite; Mercury and Moon are 181 apart, Venus and
  // Sun 178, Sun and Moon 179. Mercury and Sun are 2 apart, Venus and Moon 1. The other six, 35 to
  // 90 in steps of 11, come within no limit.
  ephemeris = EphemerisAt({0, 10, 190, 35, 46, 57, 68, 79, 90, 12, 191});
  std::vector<std::string> lines = Print(100);
  const std::string indent(19, ' ');
  // Within both lists the pairs run by body number, the lower one first. The two wordings differ:
  // "and" without a full stop for oppositions, "And" with one for conjunctions.
  const std::vector<std::string> pairLines = {
      indent + "Mercury and Venus Are in Opposition", indent + "Mercury and Moon Are in Opposition",
      indent + "Venus and Sun Are in Opposition",     indent + "Sun and Moon Are in Opposition",
      indent + "Mercury And Sun Are in Conjunction.", indent + "Venus And Moon Are in Conjunction.",
  };
  // The pair lines stand between the explanation's two empty lines and the note.
  const std::size_t firstPairLine = lines.size() - CLOSING_NOTE.size() - pairLines.size();
  EXPECT_EQ(
      std::vector<std::string>(lines.begin() + firstPairLine - 2, lines.begin() + firstPairLine),
      (std::vector<std::string>{"", ""}));
  // The slices are counted from the end, so an extra pair would shift into this one or take the
  // place of an empty line checked above, and one of the checks fails.
  EXPECT_EQ(
      std::vector<std::string>(lines.begin() + firstPairLine, lines.end() - CLOSING_NOTE.size()),
      pairLines);
  EXPECT_EQ(std::vector<std::string>(lines.end() - CLOSING_NOTE.size(), lines.end()), CLOSING_NOTE);
}

// With a time and a place the page names the place, the true ascendant and the
// midheaven by sign and degree (code page 437's degree sign) and the rising
// sign's text; within the polar circles it names the houses the library drew.
TEST_F(AscendantPageTest, ATimeAndAPlaceNameTheTrueAscendantAndMidheaven) {
  birth.time = BirthTime{14 * 60 + 30, 7200, "Europe/Berlin", "CEST"};
  birth.place = BirthPlace{"Ulm, Baden-Wurttemberg, DE", 48.39841, 9.99155, "Europe/Berlin"};
  ephemeris.sky = SkyKind::SWISS_EPHEMERIS_FILES;
  Houses houses;
  houses.ascendant = 213.30145;  // 3 degrees 18 minutes into Scorpio
  houses.midheaven = 149.99999;  // a hair below Virgo: the minutes are cut, never rounded up
  houses.drawnName = "Placidus";
  ephemeris.houses = houses;
  std::vector<std::string> lines = Print(100);
  EXPECT_EQ(lines[3], Centred("Birthdate:  5 March  1955 at 14:30 CEST (UT+02:00), true sky"));
  // Coordinates are rounded to four places, 9.99155 to 9.9916, unlike the minutes of arc, which
  // are cut.
  EXPECT_EQ(lines[4], Centred("Born in Ulm, Baden-Wurttemberg, DE (48.3984N 9.9916E)"));
  EXPECT_EQ(lines[5], "");
  // The literals are split after \xF8 because a hex escape takes in the digits that follow:
  // unsplit, the 18 would be read as part of the character code.
  EXPECT_EQ(lines[6], Centred("Ascendant 3\xF8"
                              "18' Scorpio     Midheaven 29\xF8"
                              "59' Leo"));
  // 213.30145 lies in the eighth sign, 210 to 240 degrees, hence text 8.
  EXPECT_EQ(lines[7], Centred(std::string(ASCENDANT_TEXTS[8])));
  EXPECT_EQ(lines[8], "");
  const auto note = std::find(lines.begin(), lines.end(),
                              "NOTE: The ascendant and midheaven above are the Swiss Ephemeris's "
                              "for the time");
  ASSERT_NE(note, lines.end());
  EXPECT_EQ(*(note + 1),
            "      and place of birth. The table's signs are based on latitude 40 "
            "degrees");
}

TEST_F(AscendantPageTest, WithinThePolarCirclesTheHousesDrawnAreNamed) {
  birth.time = BirthTime{12 * 60, 3600, "Arctic/Longyearbyen", "CET"};
  birth.place = BirthPlace{"", 78.22, 15.65, ""};  // Longyearbyen, by its coordinates
  ephemeris.sky = SkyKind::SWISS_EPHEMERIS_FILES;
  // The system asked for is named, whichever of those that fail near the poles it was.
  for (const auto& [asked, name] : {std::pair{'P', "Placidus"}, std::pair{'K', "Koch"}}) {
    // Only the letter of the system asked for is stored, so the page itself must turn 'P' into
    // Placidus and 'K' into Koch; the name of the drawn system comes with the houses.
    Houses houses;
    houses.requested = asked;
    houses.drawn = 'O';
    houses.drawnName = "Porphyry";
    ephemeris.houses = houses;
    testing::PrintedReport report;  // a page of its own for each system
    PrintAscendantPage(report.printer, ReportInput{birth, ephemeris}, ASCENDANT_TEXTS);
    const std::vector<std::string> lines = report.Lines();
    EXPECT_EQ(lines[4], Centred("Born at 78.2200N 15.6500E"));
    EXPECT_EQ(lines[8], Centred("(no " + std::string(name) +
                                " houses at this latitude: the library drew Porphyry houses)"));
  }
}

}  // namespace
}  // namespace zg
