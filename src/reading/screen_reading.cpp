// The reading on the screen: the Sun and Moon page, then two pages of four planets.
#include "reading/screen_reading.h"

#include "reading/interpretation_texts.h"
#include "reading/reading_lines.h"
#include "ui/centered_text.h"
#include "ui/colours.h"
#include "ui/line_input.h"

namespace zg {
namespace {
constexpr int TEXT_COLOUR = colour::LIGHT_CYAN;
constexpr int HEADING_COLOUR = colour::YELLOW;
constexpr int PROMPT_COLOUR = colour::LIGHT_GREEN;

constexpr int BANNER_ROW = 1;
constexpr int NAME_ROW = 4;
constexpr int SUN_ROW = 8;
constexpr int MOON_ROW = 13;
constexpr int PROMPT_ROW = 22;
// Everything from this row down is cleared for the planet pages; the banner and
// the name heading above it stay.
constexpr int FIRST_CLEARED_ROW = 5;
constexpr int PLANET_PAGE_START_ROW = 6;
constexpr int PLANETS_PER_PAGE = 4;

constexpr std::string_view BANNER = "Z E N I T H G R A M";

void ShowTitle(Screen& screen, const ReportInput& input) {
  screen.Clear();
  screen.SetForeground(TEXT_COLOUR);
  PrintCentered(screen, BANNER, BANNER_ROW);
  if (!input.birth.personName.empty()) {
    PrintCentered(screen, std::string(READING_TITLE) + input.birth.personName, NAME_ROW);
  }
}

// The heading on its row; the text, too long to follow it, starts on the next row.
void ShowSign(Screen& screen, const std::string& heading, int row, std::string_view text) {
  screen.SetForeground(HEADING_COLOUR);
  PrintCentered(screen, heading, row);
  screen.SetForeground(TEXT_COLOUR);
  screen.Write(text);
  screen.EndLine();
}

void StartPlanetPage(Devices& devices) {
  devices.screen.SetForeground(PROMPT_COLOUR);
  WaitForKey(devices, PROMPT_ROW);
  ClearRows(devices.screen, FIRST_CLEARED_ROW);
  devices.screen.MoveCursor(PLANET_PAGE_START_ROW, 1);
}

// An empty row, the planet line and its text directly below it.
void ShowPlanet(Screen& screen, const Ephemeris& ephemeris, int planet) {
  screen.EndLine();
  screen.SetForeground(HEADING_COLOUR);
  screen.Write(PlanetHeading(ephemeris, planet));
  screen.EndLine();
  std::string_view text = PlacedBodyText(ephemeris, planet);
  // A text longer than a row ends the current row before it starts: from the
  // planet line's row, that lands it on the row right below the planet line.
  if (static_cast<int>(text.size()) > Screen::COLUMNS) {
    screen.MoveCursor(screen.CursorRow() - 1, 1);
  }
  screen.SetForeground(TEXT_COLOUR);
  screen.Write(text);
  screen.EndLine();
}

}  // namespace

void ShowReading(Devices& devices, const ReportInput& input) {
  Screen& screen = devices.screen;
  const Ephemeris& ephemeris = input.ephemeris;
  ShowTitle(screen, input);
  ShowSign(screen, SunSignHeading(ephemeris), SUN_ROW, PlacedBodyText(ephemeris, SUN));
  ShowSign(screen, MoonSignHeading(ephemeris), MOON_ROW, PlacedBodyText(ephemeris, MOON));
  StartPlanetPage(devices);
  for (int planet = MERCURY; planet <= PLUTO; ++planet) {
    ShowPlanet(screen, ephemeris, planet);
    if (planet == PLANETS_PER_PAGE) StartPlanetPage(devices);
  }
}

}  // namespace zg
