// The printed star chart read back from the printer's bytes, and its screen
// notice.
#include "report/star_chart.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "printed_report.h"
#include "report/star_chart_slots.h"
#include "report/star_chart_template.h"

namespace zg {
namespace {

using testing::PrintedReport;

// Printed lines before chart line 1: the two headings and an empty line.
constexpr int LINES_BEFORE_CHART = 3;

// The slot positions (line/column of a code's first character) as the chart's
// drawing is documented, sign by sign, slots 1 to 7.
constexpr int DOCUMENTED_SLOTS[SIGN_COUNT][DRAWN_SLOTS][2] = {
    {{29, 13}, {27, 11}, {31, 15}, {27, 16}, {29, 18}, {27, 22}, {26, 26}},  // Aries
    {{36, 20}, {37, 23}, {35, 17}, {34, 20}, {35, 23}, {33, 25}, {31, 28}},  // Taurus
    {{40, 32}, {41, 35}, {39, 29}, {39, 35}, {38, 32}, {36, 34}, {34, 35}},  // Gemini
    {{40, 47}, {41, 44}, {39, 50}, {39, 44}, {38, 47}, {36, 46}, {34, 44}},  // Cancer
    {{36, 59}, {37, 56}, {35, 62}, {35, 56}, {34, 59}, {33, 54}, {31, 51}},  // Leo
    {{29, 66}, {27, 68}, {31, 64}, {27, 63}, {29, 61}, {27, 57}, {26, 53}},  // Virgo
    {{19, 66}, {21, 68}, {17, 64}, {21, 63}, {19, 61}, {21, 57}, {22, 53}},  // Libra
    {{12, 59}, {11, 56}, {13, 62}, {13, 56}, {14, 59}, {15, 54}, {17, 51}},  // Scorpio
    {{8, 47}, {7, 44}, {9, 50}, {9, 44}, {10, 47}, {12, 46}, {14, 44}},      // Sagittarius
    {{8, 32}, {7, 35}, {9, 29}, {9, 35}, {10, 32}, {12, 34}, {14, 35}},      // Capricorn
    {{12, 20}, {11, 23}, {13, 17}, {14, 20}, {13, 23}, {15, 25}, {17, 28}},  // Aquarius
    {{19, 13}, {21, 11}, {17, 15}, {21, 16}, {19, 18}, {21, 22}, {22, 26}},  // Pisces
};

TEST(StarChartSlots, AgreeWithTheDocumentedPositions) {
  for (int sign = 1; sign <= SIGN_COUNT; ++sign) {
    for (int slot = 1; slot <= DRAWN_SLOTS; ++slot) {
      const int* documented = DOCUMENTED_SLOTS[sign - 1][slot - 1];
      EXPECT_EQ(STAR_CHART_SLOTS[sign][slot], (ChartPosition{documented[0], documented[1]}))
          << SIGN_NAMES[sign] << " slot " << slot;
    }
  }
}

// A line that fills column 80 is ended by the printer itself, and its own line end then adds an
// empty one, which would push the rest of the chart down.
TEST(StarChartTemplate, NoLineReachesTheLastPrinterColumn) {
  for (std::string_view line : STAR_CHART_TEMPLATE) {
    EXPECT_LT(line.size(), static_cast<std::size_t>(Printer::COLUMNS)) << line;
    EXPECT_NE(line.back(), ' ') << line;
  }
}

using SlotCodes = std::map<std::pair<int, int>, std::string_view>;  // (sign, slot)

// The chart line as it must print: the template with each marker (found here
// by its own scan, not through the slot table) replaced by the code or blanks.
std::string ExpectedChartLine(int line, const SlotCodes& codes) {
  std::string text(STAR_CHART_TEMPLATE[line - 1]);
  // Steps one character at a time and reads the size anew, since a replacement may change the
  // length. The codes are capitals, so one just put in is not taken for a marker.
  for (std::size_t at = 0; at + 1 < text.size(); ++at) {
    // A marker is a letter for the sign and a digit for the slot: "j1" gives 'j' - 'a' + 1 = 10
    // and '1' - '0' = 1, Capricorn's slot 1. The drawing itself may therefore hold no other
    // lower-case letter from a to l.
    if (text[at] < 'a' || text[at] > 'l') continue;
    std::pair<int, int> key{text[at] - 'a' + 1, text[at + 1] - '0'};
    auto found = codes.find(key);
    text.replace(at, 2, found == codes.end() ? "  " : std::string(found->second));
  }
  return text;
}

// Place fills the slots and remembers them in codes_, Print runs the section, and ExpectDrawing
// compares the result with what codes_ calls for. Place has to come before Print; a test that
// skips it expects blanks at each marker.
class StarChart : public ::testing::Test {
 protected:
  // Replaces codes_ but leaves slots set by an earlier call in the ephemeris, so a second call in
  // one test could make the two disagree.
  void Place(const SlotCodes& codes) {
    codes_ = codes;
    for (const auto& [key, code] : codes)
      report_.ephemeris.chartSlots[key.first][key.second] = code;
  }
  std::vector<std::string> Print(AfterChart after = AfterChart::OTHER_PAGES) {
    PrintStarChart(report_.devices, report_.Input(), after);
    return report_.Lines();
  }
  void ExpectDrawing(const std::vector<std::string>& lines) {
    // Guards the indexing below. A fatal failure leaves only this helper, so the calling test
    // still runs on.
    ASSERT_GE(lines.size(), static_cast<std::size_t>(LINES_BEFORE_CHART + STAR_CHART_LINES));
    for (int line = 1; line <= STAR_CHART_LINES; ++line) {
      EXPECT_EQ(lines[LINES_BEFORE_CHART + line - 1], ExpectedChartLine(line, codes_))
          << "chart line " << line;
    }
  }
  // The two characters printed at a chart line and column.
  static std::string At(const std::vector<std::string>& lines, int line, int column) {
    return lines[LINES_BEFORE_CHART + line - 1].substr(column - 1, 2);
  }

  PrintedReport report_;
  SlotCodes codes_;
};

TEST_F(StarChart, DrawsThreeCapricornBodiesInSlotOrder) {
  Place({{{10, 1}, "ME"}, {{10, 2}, "SA"}, {{10, 3}, "SU"}});
  auto lines = Print();
  ExpectDrawing(lines);
  EXPECT_EQ(At(lines, 8, 32), "ME");
  EXPECT_EQ(At(lines, 7, 35), "SA");
  EXPECT_EQ(At(lines, 9, 29), "SU");
}

TEST_F(StarChart, EmptySignsShowOnlyTheDrawing) {
  auto lines = Print();
  ExpectDrawing(lines);
  for (int slot = 1; slot <= DRAWN_SLOTS; ++slot) {
    const ChartPosition& at = STAR_CHART_SLOTS[1][slot];
    EXPECT_EQ(At(lines, at.line, at.column), "  ") << "Aries slot " << slot;
  }
}

// The eighth body is in the ephemeris, but the drawing has slots 1 to 7 only, so no marker asks
// for {5, 8} and ExpectedChartLine leaves it out too.
TEST_F(StarChart, DrawsOnlySevenOfEightBodiesInOneSign) {
  Place({{{5, 1}, "ME"},
         {{5, 2}, "VE"},
         {{5, 3}, "MA"},
         {{5, 4}, "JU"},
         {{5, 5}, "SA"},
         {{5, 6}, "UR"},
         {{5, 7}, "NE"},
         {{5, 8}, "PL"}});
  auto lines = Print();
  ExpectDrawing(lines);
  EXPECT_EQ(At(lines, 36, 59), "ME");
  EXPECT_EQ(At(lines, 31, 51), "NE");
  for (int line = 1; line <= STAR_CHART_LINES; ++line) {
    // Only the chart lines are searched, as the legend below them has "PL = Pluto".
    EXPECT_EQ(lines[LINES_BEFORE_CHART + line - 1].find("PL"), std::string::npos);
  }
}

TEST_F(StarChart, DrawsABodyAtNinetyDegreesInGeminiAndCancer) {
  Place({{{3, 1}, "MO"}, {{4, 1}, "MO"}, {{4, 2}, "SU"}});
  auto lines = Print();
  ExpectDrawing(lines);
  EXPECT_EQ(At(lines, 40, 32), "MO");
  EXPECT_EQ(At(lines, 40, 47), "MO");
  EXPECT_EQ(At(lines, 41, 44), "SU");
}

TEST_F(StarChart, FullSlotsStillStayWithinSeventyNineColumns) {
  SlotCodes all;
  for (int sign = 1; sign <= SIGN_COUNT; ++sign) {
    for (int slot = 1; slot <= DRAWN_SLOTS; ++slot) all[{sign, slot}] = "XX";
  }
  Place(all);
  auto lines = Print();
  ExpectDrawing(lines);
  for (const auto& line : lines) EXPECT_LT(line.size(), 80u) << line;
}

// A code wider or narrower than its marker moves the rest of its line, and no
// other marker of that line is drawn out of place.
TEST_F(StarChart, ACodeOfAnotherWidthMovesTheRestOfItsLine) {
  Place({{{10, 1}, "MER"}, {{9, 1}, "S"}, {{10, 2}, "SA"}});
  ExpectDrawing(Print());
}

TEST_F(StarChart, PrintsHeadingsLegendAndNotes) {
  auto lines = Print();
  // Two headings and an empty line, 47 chart lines (indexes 3 to 49), an empty line, two legend
  // lines, an empty line and three note lines: 57 in all.
  ASSERT_EQ(lines.size(), 3u + 47u + 1u + 2u + 1u + 3u);
  // 41 characters from column 20; the date has two blanks before day and year.
  EXPECT_EQ(lines[0], std::string(19, ' ') + "ASTROLOGICAL NATAL HOROSCOPE FOR JOHN DOE");
  EXPECT_EQ(lines[1], std::string(26, ' ') + "Birthdate:  15 March  1955");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[50], "");
  EXPECT_EQ(lines[51], "      ME = Mercury   MA = Mars      SA = Saturn   NE = Neptune  MO = Moon");
  EXPECT_EQ(lines[52], "      VE = Venus     JU = Jupiter   UR = Uranus   PL = Pluto    SU = Sun");
  EXPECT_EQ(lines[53], "");
  EXPECT_EQ(lines[54],
            " NOTE: The Above Chart Accurately Indicates Which Sign Each Planet Was In,");
  EXPECT_EQ(lines[55], "       But Not The EXACT Position of the Planet Within the Sign.");
  EXPECT_EQ(report_.destination.Bytes().find('\f'), std::string::npos);
}

TEST_F(StarChart, LastNoteLineSaysWhetherTheDataTablesFollow) {
  const struct {
    AfterChart after;
    const char* line;
  } cases[] = {
      {AfterChart::DATA_TABLES,
       "       The Information in the Following Astronomical Tables is Very Accurate."},
      {AfterChart::OTHER_PAGES,
       "       Detailed Astronomical Tables Should be Used to Provide Precise Data."},
  };
  for (const auto& c : cases) {
    PrintedReport report;
    PrintStarChart(report.devices, report.Input(), c.after);
    EXPECT_EQ(report.Lines().back(), c.line);
  }
}

// The expected columns fit 40 less half the length, with halves rounded to even: 33 + 30 = 63
// characters give 31.5, so 32 and column 8, while the 41 of JOHN DOE's heading give 20.5, so 20
// and column 20.
TEST_F(StarChart, LongNameHeadingStartsAtColumnEight) {
  report_.birth.personName = std::string(30, 'Q');
  report_.birth.day = 1;
  report_.birth.month = 12;
  report_.birth.year = 2000;
  auto lines = Print();
  EXPECT_EQ(lines[0],
            std::string(7, ' ') + "ASTROLOGICAL NATAL HOROSCOPE FOR " + std::string(30, 'Q'));
  EXPECT_EQ(lines[1], std::string(25, ' ') + "Birthdate:  1 December  2000");
}

TEST_F(StarChart, ShowsThePrintingNoticeOnRowTen) {
  Screen& screen = report_.screen;
  // Filling the row first shows which columns the notice overwrites: 2 to 77 change, with the 19
  // characters of text at 30 to 48, and the marks in columns 1 and 78 to 80 survive.
  screen.MoveCursor(10, 1);
  screen.Write(std::string(80, '#'));
  Print();
  std::string row = screen.RowText(10);
  EXPECT_EQ(row, "#" + std::string(28, ' ') + "OUTPUT NOW PRINTING" + std::string(29, ' ') + "###");
  for (int column = 30; column < 30 + 19; ++column) {
    EXPECT_EQ(screen.At(10, column).foreground, 10) << "column " << column;
  }
  EXPECT_EQ(screen.Foreground(), 0);
}

}  // namespace
}  // namespace zg
