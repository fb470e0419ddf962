// The page of precision astronomical data read back from the printer's bytes.
#include "report/data_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "astro/moon_orbit.h"
#include "printed_report.h"

namespace zg {
namespace {

using testing::PrintedReport;

// Printed line numbers (from 0) of the page's parts.
constexpr int HEADING_LINE = 3;
constexpr int BIRTHDATE_LINE = 4;
constexpr int JULIAN_DAY_LINE = 5;
constexpr int FIRST_GEO_ROW = 11;
constexpr int FIRST_HELIO_ROW = 26;
constexpr int PHASE_LINE = 42;
constexpr int PAGE_LINES = 58;
// Rows follow the order Sun, Moon, Mercury .. Pluto.
constexpr int SUN_ROW = 0;
constexpr int MOON_ROW = 1;
constexpr int MARS_ROW = 4;

const char* const HEADING = "            TABLE of PRECISION ASTRONOMICAL DATA for ";

struct BodyFixture {
  BodyIndex index;
  double geoLongitude;
  float sign;
};

// A plausible ephemeris; every figure differs so that a swapped field shows.
void FillEphemeris(Ephemeris& e) {
  const BodyFixture bodies[] = {
      {MERCURY, 341.25, 12},    {VENUS, 0.05, 1},   {MARS, 90.0, 4},     {JUPITER, 97.7, 4},
      {SATURN, 237.1, 8},       {URANUS, 118.4, 4}, {NEPTUNE, 207.3, 7}, {PLUTO, 145.9, 5},
      {SUN, 354.123456789, 12}, {MOON, 312.5, 11},
  };
  for (const auto& b : bodies) {
    Body& body = e.bodies[b.index];
    body.geoLongitude = b.geoLongitude;
    body.sign = b.sign;
    body.geoDistance = 1.5f + static_cast<float>(b.index);
    body.helioLongitude = 10.0 * static_cast<int>(b.index) + 0.125;
    body.helioDistance = 0.25 * static_cast<int>(b.index);
    body.eccentricity = 0.01 * static_cast<int>(b.index);
    body.inclination = 0.5 * static_cast<int>(b.index);
    body.ascendingNode = 30.0 * static_cast<int>(b.index) + 0.375;
  }
  e.julianDay = 2435181.5;
  e.julianCenturies = 1.0;
  e.earthEccentricity = 0.016729;
  e.sunDistanceFromEarth = 0.9957f;
  e.moonLongitude = 312.5;
  e.moonDistanceFromEarth = 0.00257f;
  e.moonHelioDistance = 0.99312;
  e.moonPhaseAngle = 57.2957795f;
  // The classic engine's Moon orbit: the mean figures and the regressing node.
  e.moonEccentricity = MOON_ECCENTRICITY;
  e.moonInclination = MOON_INCLINATION;
  e.moonNodeLongitude = MoonNodeLongitude(e.julianCenturies);
}

class DataTables : public ::testing::Test {
 protected:
  DataTables() { FillEphemeris(report_.ephemeris); }
  std::vector<std::string> Print() {
    PrintDataTables(report_.printer, report_.Input());
    return report_.Lines();
  }
  PrintedReport report_;
};

TEST_F(DataTables, LaysOutThePageInOrder) {
  auto lines = Print();
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(PAGE_LINES));
  const std::vector<int> emptyLines = {0, 1, 2, 6, 7, 8, 10, 21, 22, 25, 36, 37, 38, 41, 45, 47};
  for (int line : emptyLines) EXPECT_EQ(lines[line], "") << "line " << line;
  EXPECT_EQ(lines[HEADING_LINE], std::string(HEADING) + "JOHN DOE");
  EXPECT_EQ(lines[BIRTHDATE_LINE], std::string(26, ' ') + "Birthdate:  15 March  1955");
  // 61 characters from column 10: two blanks before the digits.
  EXPECT_EQ(lines[JULIAN_DAY_LINE],
            std::string(9, ' ') + "Your Birthday Is Day Number  2435181.5 On the Julian Calendar");
  EXPECT_EQ(lines[9],
            "    PLANET       GEOCENTRIC LONGITUDE     DISTANCE FROM EARTH    ZODIAC SIGN");
  EXPECT_EQ(lines[23],
            "        HELIOCENTRIC  HELIOCENTRIC      ORBITAL       ORBITAL    LONGITUDE OF");
  EXPECT_EQ(lines[24],
            " PLANET  LONGITUDE      DISTANCE     ECCENTRICITY  INCLINATION  ASCENDING NODE");
  EXPECT_EQ(lines[39],
            std::string(8, ' ') + "Longitudes Are in Degrees. Distances Are In Astronomical Units");
  EXPECT_EQ(lines[40], std::string(15, ' ') + "(1 Astronomical Unit = 149.6 Million Kilometers)");
  EXPECT_EQ(lines[PHASE_LINE],
            std::string(16, ' ') + "Phase of Moon On Birthdate:  57.29578018188477");
  EXPECT_EQ(lines[43],
            std::string(3, ' ') +
                "New Moon = 180   First Quarter = 270   Full Moon = 360  Last Quarter = 90");
  EXPECT_EQ(lines[46], std::string(25, ' ') + "* * * *   N O T E   * * * *");
  EXPECT_EQ(lines[48],
            "Astronomical data is based on reference epoch of 0.5 et January 1900 and then");
  EXPECT_EQ(lines[52],
            "This result may differ from the traditional assignments of of signs to certain");
  EXPECT_EQ(lines[57], "of the epoch of birthdate.");
  for (const auto& line : lines) EXPECT_LT(line.size(), 80u) << line;
}

// A line with each text starting at its column, blanks between.
struct Placed {
  int column;
  std::string text;
};
std::string PlacedLine(const std::vector<Placed>& items) {
  std::string line;
  for (const auto& item : items) {
    line.resize(item.column - 1, ' ');
    line += item.text;
  }
  return line;
}

TEST_F(DataTables, GeocentricRowsPutEachFieldAtItsColumn) {
  auto lines = Print();
  struct Row {
    int row;
    std::vector<Placed> expected;
  };
  const Row rows[] = {
      // The longitude rounded to single precision, then written with 16 digits;
      // every number is followed by one blank.
      {SUN_ROW,
       {{5, "Sun"}, {17, " 354.1234436035156 "}, {42, " .9957000017166138 "}, {66, "Pisces"}}},
      // The Moon's distance is below 0.1: scientific notation, 24 characters,
      // and the sign name still starts in column 66.
      {MOON_ROW,
       {{5, "Moon"}, {17, " 312.5 "}, {42, " 2.570000011473894E-003 "}, {66, "Aquarius"}}},
      // A longitude below 0.1 is scientific too.
      {3, {{5, "Venus"}, {17, " 5.000000074505806E-002 "}, {42, " 3.5 "}, {66, "Aries"}}},
      // A whole longitude has no point.
      {MARS_ROW, {{5, "Mars"}, {17, " 90 "}, {42, " 4.5 "}, {66, "Cancer"}}},
      {9, {{5, "Pluto"}, {17, " 145.8999938964844 "}, {42, " 9.5 "}, {66, "Leo"}}},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(lines[FIRST_GEO_ROW + r.row], PlacedLine(r.expected)) << "row " << r.row;
  }
}

TEST_F(DataTables, HeliocentricCellsAreFourteenCharactersFromColumnNine) {
  auto lines = Print();
  // Mars (body 3): figures 30.125, 0.75, 0.03, 1.5 and 90.375.
  EXPECT_EQ(lines[FIRST_HELIO_ROW + MARS_ROW],
            "Mars    "
            " 30.12500000  "
            "  0.75000000  "
            "  0.03000000  "
            "  1.50000000  "
            " 90.37500000  ");
  for (int row = MOON_ROW; row < BODY_COUNT; ++row) {
    const std::string& line = lines[FIRST_HELIO_ROW + row];
    ASSERT_EQ(line.size(), 78u) << line;
    for (int point : {12, 26, 40, 54, 68}) EXPECT_EQ(line[point - 1], '.') << line;
  }
}

TEST_F(DataTables, SunRowHasNoHeliocentricPositionAndZeroElements) {
  auto lines = Print();
  EXPECT_EQ(lines[FIRST_HELIO_ROW + SUN_ROW],
            "Sun     "
            "  N.A.        "
            "  N.A.        "
            "  0.01672900  "
            "  0.00000000  "
            "  0.00000000  ");
}

TEST_F(DataTables, MoonRowShowsItsOwnOrbitAndRegressingNode) {
  auto lines = Print();
  // T = 1: 259.183275 - 1934.142 + 0.002078 = -1674.956647, five turns short of 125.043353.
  EXPECT_EQ(lines[FIRST_HELIO_ROW + MOON_ROW],
            "Moon    "
            "312.50000000  "
            "  0.99312000  "
            "  0.05490000  "
            "  5.14533000  "
            "125.04335300  ");
}

TEST_F(DataTables, LongNamesFollowThePrinterLineRules) {
  struct NameCase {
    int length;
    std::vector<std::string> expected;  // lines from the heading to the birth date
  };
  const std::string birthdate = std::string(26, ' ') + "Birthdate:  15 March  1955";
  const NameCase cases[] = {
      {0, {HEADING, birthdate}},
      {26, {HEADING + std::string(26, 'N'), birthdate}},
      // Column 80 filled: the printer ends the line, the line end adds an empty one.
      {27, {HEADING + std::string(27, 'N'), "", birthdate}},
      // The name does not fit behind the heading and stands alone.
      {28, {HEADING, std::string(28, 'N'), birthdate}},
      {30, {HEADING, std::string(30, 'N'), birthdate}},
  };
  for (const auto& c : cases) {
    PrintedReport report;
    FillEphemeris(report.ephemeris);
    report.birth.personName = std::string(c.length, 'N');
    PrintDataTables(report.printer, report.Input());
    auto lines = report.Lines();
    std::vector<std::string> heading(
        lines.begin() + HEADING_LINE,
        lines.begin() + HEADING_LINE + static_cast<std::ptrdiff_t>(c.expected.size()));
    EXPECT_EQ(heading, c.expected) << "name of " << c.length;
  }
}

}  // namespace
}  // namespace zg
