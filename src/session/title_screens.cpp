/*
 * Draws the opening and closing screens. Both start with DrawFrame, which clears the screen and
 * puts the logo between two rules, and then add their own text below and wait for a key. The
 * closing one is followed by a plain farewell screen.
 */
#include "session/title_screens.h"

#include <array>
#include <string>
#include <string_view>

#include "devices/cp437.h"
#include "session/product_logo.h"
#include "ui/centered_text.h"
#include "ui/colours.h"
#include "ui/line_input.h"

namespace zg {
namespace {

constexpr int RULE_LENGTH = 76;
// The rules on rows 2 and 8 leave rows 3 to 7 for the five logo rows; a taller logo would need the
// lower rule and all below it moved down.
constexpr int UPPER_RULE_ROW = 2;
constexpr int LOGO_ROW = 3;
constexpr int LOWER_RULE_ROW = 8;
constexpr int HEADING_ROW = 10;
constexpr int FEATURES_ROW = 12;
constexpr int FEATURE_COLUMN = 5;
constexpr int THANKS_ROW = 12;
constexpr int KEY_PROMPT_ROW = 24;

// The seven lines start on row 12 and end on row 18, clear of the key prompt on row 24.
constexpr std::array<std::string_view, 7> FEATURE_LINES = {
    "o Detailed Natal Horoscope Chart with Basic Analysis.",
    "o Precision Astronomical Data for Birthdates from A.D. 1900 to 1999.",
    "o Geocentric Longitude and Distance of All Planets, Sun and Moon.",
    "o Heliocentric Longitude and Distance of All Planets, Sun and Moon.",
    "o Orbital Eccentricity and Inclination for All Planets, Sun and Moon.",
    "o Ascending Node Longitude for All Planets, Sun and Moon.",
    "o Accurate to a Minimum of Eight Decimal Places for All Calculations.",
};

// Cyan screen, two black rules and the yellow logo between them.
void DrawFrame(Screen& screen) {
  // Built once and drawn twice, so both rules have the same length.
  const std::string rule = Cp437Run(CP437_HORIZONTAL_LINE, RULE_LENGTH);
  screen.SetColours(colour::YELLOW, colour::CYAN, colour::CYAN);
  screen.Clear();
  screen.SetForeground(colour::BLACK);
  PrintCentered(screen, rule, UPPER_RULE_ROW);
  screen.MoveCursor(LOGO_ROW, 1);
  screen.SetForeground(colour::YELLOW);
  for (std::string_view row : LOGO_ROWS) {
    screen.Write(row);
    screen.EndLine();
  }
  screen.SetForeground(colour::BLACK);
  PrintCentered(screen, rule, LOWER_RULE_ROW);
}

// Clears the cyan frame away, so its text can use the same row as the thanks on the screen before.
void ShowFarewell(Screen& screen) {
  screen.SetColours(colour::GREEN, colour::BLACK, colour::BLACK);
  screen.Clear();
  PrintCentered(screen, "Thank You for Using " + std::string(PRODUCT_NAME), THANKS_ROW);
}

}  // namespace

void ShowTitleScreen(Devices& devices) {
  Screen& screen = devices.screen;
  DrawFrame(screen);
  screen.SetForeground(colour::BLUE);
  PrintCentered(screen, "* * * *   F E A T U R E S  * * * *", HEADING_ROW);
  screen.SetForeground(colour::BLACK);
  screen.MoveCursor(FEATURES_ROW, 1);
  for (std::string_view line : FEATURE_LINES) {
    // The column is set again for each line, because the cursor was placed only once, at column 1
    // of the first row.
    screen.MoveToColumn(FEATURE_COLUMN);
    screen.Write(line);
    screen.EndLine();
  }
  screen.SetForeground(colour::RED);
  WaitForKey(devices, KEY_PROMPT_ROW);
}

void ShowClosingScreens(Devices& devices) {
  Screen& screen = devices.screen;
  DrawFrame(screen);
  screen.SetForeground(colour::BLUE);
  PrintCentered(screen, "* * * *  E N D   O F   S E S S I O N  * * * *", HEADING_ROW);
  PrintCentered(screen, "Thank You For Using Zenithgram", THANKS_ROW);
  WaitForKey(devices, KEY_PROMPT_ROW);
  // Nothing waits after the farewell: the function returns with that text still on the screen.
  ShowFarewell(screen);
}

}  // namespace zg
