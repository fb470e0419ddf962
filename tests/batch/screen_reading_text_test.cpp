// The on-screen reading as plain text holds the reading alone: every line is a
// centred heading or a piece of the texts and headings of that horoscope, with
// nothing an earlier screen page left behind and no blanks at the end.
#include "batch/screen_reading_text.h"

#include <gtest/gtest.h>

#include <sstream>

#include "astro/body_table.h"
#include "devices/cp437.h"
#include "reading/reading_lines.h"
#include "session/report_without_dialogue.h"

namespace zg {
namespace {

Horoscope HoroscopeOf(int year, int month, int day) {
  BirthData birth;
  birth.year = static_cast<float>(year);
  birth.month = static_cast<float>(month);
  birth.day = static_cast<float>(day);
  birth.personName = "ANN";
  return ComputedHoroscope(birth, ReportOption::READING_ON_SCREEN, ClassicSky());
}

// What the reading may show: its headings and texts, one after another.
std::string ReadingWords(const Horoscope& horoscope) {
  const Ephemeris& ephemeris = horoscope.ephemeris;
  std::string words = SunSignHeading(ephemeris) + "\n" + MoonSignHeading(ephemeris) + "\n";
  for (int body = 1; body <= BODY_COUNT; ++body) {
    words += ScreenTextToUtf8(std::string(PlacedBodyText(ephemeris, body))) + "\n";
    if (body <= PLUTO) words += PlanetHeading(ephemeris, body) + "\n";
  }
  return words;
}

// A line is blank, centred (a heading, the banner), or starts at column 1 and is
// part of a heading or a text.
std::string WrongLine(const Horoscope& horoscope) {
  const std::string words = ReadingWords(horoscope);
  std::istringstream lines(ScreenReadingText(ReadingPages(horoscope)));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    if (line.back() == ' ') return "ends in a blank: \"" + line + "\"";
    const std::size_t lead = line.find_first_not_of(' ');
    const std::size_t width = line.size() - lead;
    const std::size_t centredLead = (Screen::COLUMNS - width) / 2;
    const bool centred = lead + 1 >= centredLead && lead <= centredLead + 1;
    if (lead == 0 ? words.find(line) == std::string::npos : !centred) {
      return "not of the reading: \"" + line + "\"";
    }
  }
  return "";
}

TEST(ScreenReadingText, EveryLineIsOfTheReadingAndEndsInItsText) {
  // A day in every month of two years gives every Sun sign and many Moon signs;
  // a Cancer Sun's text fills its row to the last column.
  for (int year : {1969, 1984}) {
    for (int month = 1; month <= 12; ++month) {
      for (int day : {1, 11, 21}) {
        EXPECT_EQ(WrongLine(HoroscopeOf(year, month, day)), "")
            << year << "-" << month << "-" << day;
      }
    }
  }
}

}  // namespace
}  // namespace zg
