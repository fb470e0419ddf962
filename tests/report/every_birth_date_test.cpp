// Every date the entry screen accepts, through the engine and both printed
// pages: no value may come out as anything but digits, and every heliocentric
// cell must keep its 14 characters.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "astro/positions.h"
#include "printed_report.h"
#include "report/data_tables.h"
#include "report/star_chart.h"

namespace zg {
namespace {

constexpr int FIRST_YEAR = 1900;
constexpr int LAST_YEAR = 2000;
// Day limits as the entry accepts them: 29 February in every year.
constexpr int DAYS_IN_MONTH[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Printed lines (from 0) of the data page's tables, for a name that fits the
// heading line.
constexpr int JULIAN_DAY_LINE = 5;
constexpr int FIRST_GEO_ROW = 11;
constexpr int FIRST_HELIO_ROW = 26;
constexpr int PHASE_LINE = 42;
constexpr int TABLE_ROWS = 10;
constexpr int SUN_ROW = 0;

// Reads the digits at a position; returns how many there were.
std::size_t Digits(const std::string& text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0) ++at;
  return at - start;
}

// The short form: a sign character, digits, perhaps a point and digits, perhaps an
// exponent of three digits; "nan" or "inf" fail.
bool IsShortForm(const std::string& text) {
  if (text.empty() || (text[0] != ' ' && text[0] != '-')) return false;
  std::size_t at = 1;
  std::size_t digits = Digits(text, at);
  if (at < text.size() && text[at] == '.') {
    ++at;
    if (Digits(text, at) == 0) return false;
    ++digits;
  }
  if (at < text.size() && text[at] == 'E') {
    if (++at >= text.size() || (text[at] != '+' && text[at] != '-')) return false;
    ++at;
    if (Digits(text, at) != 3) return false;
  }
  return digits > 0 && at == text.size();
}

// A picture cell: blanks, perhaps "-", one to three digits, the point, eight
// decimals and the two blanks of the picture's tail.
bool IsPictureCell(const std::string& cell) {
  std::size_t at = cell.find_first_not_of(' ');
  if (at == std::string::npos) return false;
  if (cell[at] == '-') ++at;
  const std::size_t integerDigits = Digits(cell, at);
  if (integerDigits < 1 || integerDigits > 3 || at >= cell.size() || cell[at++] != '.')
    return false;
  return Digits(cell, at) == 8 && cell.substr(at) == "  ";
}

// The Sun's first two cells: "  N.A. " filled out to 14 characters each.
const std::string NOT_APPLICABLE_CELLS = "  N.A.          N.A.        ";

// Why a data page is wrong, or the empty text.
std::string PageFault(const std::vector<std::string>& lines) {
  if (lines.size() <= static_cast<std::size_t>(PHASE_LINE)) return "page too short";
  std::string jd = lines[JULIAN_DAY_LINE];
  jd = jd.substr(jd.find("Number ") + 7);
  if (!IsShortForm(jd.substr(0, jd.find(" On")))) return "Julian day: " + jd;
  std::string phase = lines[PHASE_LINE].substr(lines[PHASE_LINE].find(':') + 2);
  if (!IsShortForm(phase)) return "phase: " + phase;
  for (int row = 0; row < TABLE_ROWS; ++row) {
    const std::string& geo = lines[FIRST_GEO_ROW + row];
    // Longitude from column 17 and distance from column 42, each with its blank.
    std::string longitude = geo.substr(16, geo.find(' ', 17) - 16);
    std::string distance = geo.substr(41, geo.find(' ', 42) - 41);
    if (!IsShortForm(longitude) || !IsShortForm(distance) || geo.size() <= 65 || geo[64] != ' ' ||
        geo[65] == ' ') {
      return "geocentric row: " + geo;
    }
    const std::string& helio = lines[FIRST_HELIO_ROW + row];
    if (helio.size() != 78) return "heliocentric row width: " + helio;
    for (int cell = 0; cell < 5; ++cell) {
      if (row == SUN_ROW && cell < 2) continue;
      if (!IsPictureCell(helio.substr(8 + 14 * cell, 14))) {
        return "heliocentric cell: " + helio;
      }
    }
    if (row == SUN_ROW && helio.substr(8, 28) != NOT_APPLICABLE_CELLS) {
      return "Sun row: " + helio;
    }
  }
  return "";
}

TEST(EveryBirthDate, PrintsOnlyFiniteFiguresInFullWidthCells) {
  int failures = 0;
  int dates = 0;
  for (int year = FIRST_YEAR; year <= LAST_YEAR; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= DAYS_IN_MONTH[month]; ++day) {
        testing::PrintedReport report;
        report.birth = {static_cast<float>(year), static_cast<float>(month),
                        static_cast<float>(day), "A"};
        report.ephemeris = ComputePositions(report.birth);
        PrintStarChart(report.devices, report.Input(), AfterChart::DATA_TABLES);
        std::string chart = report.destination.Bytes();
        testing::PrintedReport page;
        page.ephemeris = report.ephemeris;
        page.birth = report.birth;
        PrintDataTables(page.printer, page.Input());
        std::string fault = PageFault(page.Lines());
        for (const char* bad : {"nan", "inf", "NAN", "INF"}) {
          if (chart.find(bad) != std::string::npos) fault += " chart shows " + std::string(bad);
        }
        ++dates;
        if (!fault.empty() && ++failures <= 10) {
          ADD_FAILURE() << year << "-" << month << "-" << day << ": " << fault;
        }
      }
    }
  }
  EXPECT_EQ(dates, 101 * 366);
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace zg
