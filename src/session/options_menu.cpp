/*
 * Draws the list of outputs once and then repeats only the prompt until a digit from 1 to 5 is
 * typed. The typed digit is itself the value of the returned option, so the list, the limits and
 * the ReportOption values have to be changed together.
 */
#include "session/options_menu.h"

#include <array>
#include <string>
#include <string_view>

#include "devices/cp437.h"
#include "numbers/number_format.h"
#include "ui/centered_text.h"
#include "ui/colours.h"
#include "ui/line_input.h"

namespace zg {
namespace {

// The number is kept apart from the text because the two are written in different colours.
struct MenuChoice {
  int row;
  std::string_view number;
  std::string_view text;
};

constexpr std::array<MenuChoice, 5> MENU_CHOICES = {{
    {12, "1) ", "Print Full Report"},
    {14, "2) ", "Print Star Chart Only"},
    {16, "3) ", "Print Star Chart and Basic Analysis"},
    {18, "4) ", "Print Basic Analysis Only"},
    {20, "5) ", "Display Only Basic Analysis On Screen"},
}};

constexpr int MENU_FIRST_ROW = 8;
constexpr int HEADING_ROW = 9;
constexpr int RULE_ROW = 10;
constexpr int RULE_LENGTH = 29;
constexpr int CHOICE_COLUMN = 20;
constexpr int PROMPT_ROW = 22;
constexpr int PROMPT_COLUMN = 30;
constexpr double FIRST_CHOICE = 1;  // the menu's choices are the options 1 to 5
constexpr double LAST_CHOICE = 5;

void ShowChoices(Screen& screen) {
  ClearRows(screen, MENU_FIRST_ROW);
  screen.SetForeground(colour::LIGHT_CYAN);
  PrintCentered(screen, "* * *  OUTPUT OPTIONS  * * *", HEADING_ROW);
  PrintCentered(screen, Cp437Run(CP437_HORIZONTAL_LINE, RULE_LENGTH), RULE_ROW);
  for (const MenuChoice& choice : MENU_CHOICES) {
    screen.MoveCursor(choice.row, CHOICE_COLUMN);
    screen.SetForeground(colour::YELLOW);
    screen.Write(choice.number);
    screen.SetForeground(colour::GREEN);
    screen.Write(choice.text);
    screen.EndLine();
  }
}

}  // namespace

ReportOption ChooseReportOption(Devices& devices) {
  ShowChoices(devices.screen);
  for (;;) {
    devices.screen.SetForeground(colour::LIGHT_GREEN);
    devices.screen.MoveCursor(PROMPT_ROW, PROMPT_COLUMN);
    devices.screen.Write("Enter Your Choice [1-5] ");
    // One digit at most is read, so only 0 and 6 to 9 can be out of range; they bring the prompt
    // back without a message.
    const double choice = TextToNumber(DigitInput(devices, 1));
    if (choice >= FIRST_CHOICE && choice <= LAST_CHOICE) {
      // The cast relies on the numbering: 5 must stay the reading on the screen, whatever the
      // order of the rows in MENU_CHOICES.
      return static_cast<ReportOption>(static_cast<int>(choice));
    }
  }
}

}  // namespace zg
