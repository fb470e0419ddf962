/*
 * Checks a whole reading on the printer and on the screen, from the same birth data and hand-set
 * signs. The expected lines are built from the text table itself, cut at 80 columns, so these
 * tests watch layout rather than wording. The texts are picked by length because the two outputs
 * differ there: the printer leaves an empty line before a text longer than 80 characters and one
 * more after a text of exactly 80, while the screen places a text directly below its heading. The
 * screen pages are compared row by row, with colours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reading/interpretation_texts.h"
#include "reading/printed_reading.h"
#include "reading/reading_fixture.h"
#include "reading/screen_reading.h"
#include "reading/text_lookup.h"
#include "ui/centered_text.h"

namespace zg {
namespace {

using testing::Centred;
using testing::PlacedEphemeris;
using testing::TestDevices;

// Texts of every length class: Mercury in Libra 133 characters, Venus in Aries 67,
// Mars in Aries 99, Jupiter in Leo 40, Saturn in Taurus exactly 80, Uranus in
// Cancer 86, Neptune in Aries 74, Pluto in Taurus 110; the Sun in Aries and the
// Moon in Taurus.
constexpr std::array<int, BODY_COUNT + 1> CHOSEN_SIGNS = {0, 7, 1, 1, 5, 2, 4, 1, 2, 1, 2};

// Holds what both outputs read and the devices they write to. Google Test builds it anew for each
// test, so a change to birth in one test does not reach another.
class ReadingTest : public ::testing::Test {
 protected:
  // Put together at the call, so a test changes birth or ephemeris before asking for it.
  ReportInput Input() { return ReportInput{birth, ephemeris}; }

  BirthData birth{1955, 3, 5, "ANNA LEE"};
  Ephemeris ephemeris = PlacedEphemeris(CHOSEN_SIGNS);
  TestDevices test;
};

// The lines a text fills when written from column 1 of an 80-column line.
std::vector<std::string> TextLines(int body, int sign) {
  std::string_view text = BodySignText(body, sign);
  std::vector<std::string> lines;
  // A text of 80 characters gives one line and no empty second one, since the loop ends when start
  // reaches the size; 133 characters give lines of 80 and 53.
  for (std::size_t start = 0; start < text.size(); start += 80) {
    lines.emplace_back(text.substr(start, 80));
  }
  return lines;
}

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

TEST_F(ReadingTest, PrintedReadingLeavesAnEmptyLineBeforeEveryLongText) {
  PrintReading(test.printer, Input());

  std::vector<std::string> expected = {"",
                                       "",
                                       Centred("ASTROLOGICAL READING FOR ANNA LEE"),
                                       Centred("BIRTHDATE:  5 March  1955"),
                                       "",
                                       "",
                                       "",
                                       Centred("Your Sun Sign is Aries"),
                                       ""};
  Append(expected, TextLines(SUN, 1));
  Append(expected, {"", Centred("Your Moon Sign is Taurus"), ""});
  Append(expected, TextLines(MOON, 2));
  Append(expected, {"", "", ""});
  // Adds heading, text and closing empty line. longText is passed by hand instead of worked out
  // from the size, so the expected page states the rule separately: true for 133, 99, 86 and 110
  // characters, false for 67, 40, 80 and 74.
  auto planet = [&](const std::string& heading, int body, bool longText) {
    expected.push_back(Centred(heading));
    if (longText) expected.emplace_back("");
    Append(expected, TextLines(body, CHOSEN_SIGNS[body]));
    expected.emplace_back("");
  };
  planet("The Planet Mercury was in the Constellation Libra", MERCURY, true);
  planet("The Planet Venus was in the Constellation Aries", VENUS, false);
  planet("The Planet Mars was in the Constellation Aries", MARS, true);
  planet("The Planet Jupiter was in the Constellation Leo", JUPITER, false);
  // 80 characters end their line by themselves: two empty lines follow.
  planet("The Planet Saturn was in the Constellation Taurus", SATURN, false);
  expected.emplace_back("");
  planet("The Planet Uranus was in the Constellation Cancer", URANUS, true);
  planet("The Planet Neptune was in the Constellation Aries", NEPTUNE, false);
  planet("The Planet Pluto was in the Constellation Taurus", PLUTO, true);

  EXPECT_EQ(test.Lines(), expected);
  EXPECT_EQ(test.printer.Column(), 1);
  EXPECT_TRUE(test.keyboard.Pages().empty());
}

TEST_F(ReadingTest, PrintedReadingKeepsTheTitleWithoutAName) {
  birth.personName.clear();
  birth.day = 15;
  PrintReading(test.printer, Input());
  std::vector<std::string> lines = test.Lines();
  ASSERT_GE(lines.size(), 4U);
  EXPECT_EQ(lines[2], Centred("ASTROLOGICAL READING FOR "));
  // Two blanks stand before the day whether it has one digit or two, so it is not padded to a
  // width.
  EXPECT_EQ(lines[3], Centred("BIRTHDATE:  15 March  1955"));
}

// The screen as rows of text, for messages that show the whole page.
std::string Rows(const Screen& screen) {
  std::string rows;
  for (int row = 1; row <= Screen::ROWS; ++row) rows += screen.RowText(row) + "\n";
  return rows;
}

std::string Padded(std::string_view text) {
  std::string row(text);
  // Rows are compared at full width, so the blanks up to the last column count and a stray
  // character to the right fails the match.
  row.resize(Screen::COLUMNS, ' ');
  return row;
}

// The row holds the centred text, every letter of it in the colour.
void ExpectCentredRow(const Screen& screen, int row, const std::string& text, int colour) {
  EXPECT_EQ(screen.RowText(row), Padded(Centred(text))) << "row " << row << "\n" << Rows(screen);
  // The colour is read at the text's first character, so this column must follow the same centring
  // as the page.
  int column = CentredColumn(static_cast<int>(text.size()));
  EXPECT_EQ(screen.At(row, column).foreground, colour) << "row " << row;
}

// The text fills the rows from the first row on, in light cyan.
void ExpectTextRows(const Screen& screen, int firstRow, int body, int sign) {
  // The screen breaks a text where the printer does: 166 characters from row 9 on fill rows 9, 10
  // and 11.
  std::vector<std::string> lines = TextLines(body, sign);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int row = firstRow + static_cast<int>(i);
    EXPECT_EQ(screen.RowText(row), Padded(lines[i])) << "row " << row << "\n" << Rows(screen);
    EXPECT_EQ(screen.At(row, 1).foreground, 11) << "row " << row;
  }
}

// Planet headings start in column 1, unlike the centred Sun and Moon lines.
void ExpectPlanetRow(const Screen& screen, int row, const std::string& heading) {
  EXPECT_EQ(screen.RowText(row), Padded(heading)) << "row " << row << "\n" << Rows(screen);
  EXPECT_EQ(screen.At(row, 1).foreground, 14) << "row " << row;
}

void ExpectEmptyRows(const Screen& screen, std::initializer_list<int> rows) {
  for (int row : rows) {
    EXPECT_EQ(screen.RowText(row), Padded("")) << "row " << row << "\n" << Rows(screen);
  }
}

void ExpectPrompt(const Screen& screen) {
  ExpectCentredRow(screen, 22, "Press Any Key To Continue", 10);
}

void ExpectTitle(const Screen& screen) {
  ExpectCentredRow(screen, 1, "Z E N I T H G R A M", 11);
  ExpectCentredRow(screen, 4, "ASTROLOGICAL READING FOR ANNA LEE", 11);
  ExpectEmptyRows(screen, {2, 3, 5});
}

TEST_F(ReadingTest, ScreenReadingShowsThreePages) {
  ShowReading(test.devices, Input());
  EXPECT_EQ(test.destination.Bytes(), "");
  // The keyboard holds the two pages that end in a prompt; the third has none and is read from the
  // screen itself.
  const std::vector<Screen>& pages = test.keyboard.Pages();
  ASSERT_EQ(pages.size(), 2U);

  const Screen& sunAndMoon = pages[0];
  ExpectTitle(sunAndMoon);
  ExpectCentredRow(sunAndMoon, 8, "Your Sun Sign is Aries", 14);
  ExpectTextRows(sunAndMoon, 9, SUN, 1);
  ExpectCentredRow(sunAndMoon, 13, "Your Moon Sign is Taurus", 14);
  ExpectTextRows(sunAndMoon, 14, MOON, 2);
  ExpectEmptyRows(sunAndMoon, {6, 7, 12, 16, 17, 18, 19, 20, 21, 23, 24, 25});
  ExpectPrompt(sunAndMoon);

  // Every text starts on the row below its planet line, whatever its length.
  const Screen& firstPlanets = pages[1];
  ExpectTitle(firstPlanets);
  // The next heading comes two rows after the last text row: 133 characters fill rows 8 and 9, row
  // 10 stays empty, and Venus takes row 11.
  ExpectPlanetRow(firstPlanets, 7, "The Planet Mercury was in the Constellation Libra");
  ExpectTextRows(firstPlanets, 8, MERCURY, 7);
  ExpectPlanetRow(firstPlanets, 11, "The Planet Venus was in the Constellation Aries");
  ExpectTextRows(firstPlanets, 12, VENUS, 1);
  ExpectPlanetRow(firstPlanets, 14, "The Planet Mars was in the Constellation Aries");
  ExpectTextRows(firstPlanets, 15, MARS, 1);
  ExpectPlanetRow(firstPlanets, 18, "The Planet Jupiter was in the Constellation Leo");
  ExpectTextRows(firstPlanets, 19, JUPITER, 5);
  ExpectEmptyRows(firstPlanets, {6, 10, 13, 17, 20, 21});
  ExpectPrompt(firstPlanets);

  // An 80-character text fills its row without taking the planet line's place.
  const Screen& lastPlanets = test.screen;
  ExpectTitle(lastPlanets);
  ExpectPlanetRow(lastPlanets, 7, "The Planet Saturn was in the Constellation Taurus");
  ExpectTextRows(lastPlanets, 8, SATURN, 2);
  ExpectPlanetRow(lastPlanets, 10, "The Planet Uranus was in the Constellation Cancer");
  ExpectTextRows(lastPlanets, 11, URANUS, 4);
  ExpectPlanetRow(lastPlanets, 14, "The Planet Neptune was in the Constellation Aries");
  ExpectTextRows(lastPlanets, 15, NEPTUNE, 1);
  ExpectPlanetRow(lastPlanets, 17, "The Planet Pluto was in the Constellation Taurus");
  ExpectTextRows(lastPlanets, 18, PLUTO, 2);
  // Row 22 is among the empty ones, so the last page carries no prompt.
  ExpectEmptyRows(lastPlanets, {6, 9, 13, 16, 20, 21, 22, 23, 24});
  // Pluto's text ends on row 19, and the cursor is left on the row below it.
  EXPECT_EQ(lastPlanets.CursorRow(), 20);
}

// The printed reading keeps its title without a name, but the screen leaves the whole line out;
// the Sun heading stays on row 8.
TEST_F(ReadingTest, ScreenReadingLeavesTheNameRowEmptyWithoutAName) {
  birth.personName.clear();
  ShowReading(test.devices, Input());
  ASSERT_EQ(test.keyboard.Pages().size(), 2U);
  ExpectEmptyRows(test.keyboard.Pages()[0], {4});
  ExpectCentredRow(test.keyboard.Pages()[0], 8, "Your Sun Sign is Aries", 14);
}

}  // namespace
}  // namespace zg
