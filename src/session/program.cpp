#include "session/program.h"

#include <string>
#include <string_view>

#include "session/birth_entry.h"
#include "session/birth_time_place_entry.h"
#include "session/horoscope.h"
#include "session/options_menu.h"
#include "session/report_sections.h"
#include "session/report_sequence.h"
#include "session/title_screens.h"
#include "ui/colours.h"
#include "ui/line_input.h"

namespace zg {
namespace {

constexpr std::string_view ANOTHER_HOROSCOPE_PROMPT =
    "DO YOU WANT TO PRINT ANOTHER HOROSCOPE [Y/N]? ";
constexpr int PRINTED_QUESTION_ROW = 10;
constexpr int ON_SCREEN_QUESTION_ROW = 24;
constexpr int MESSAGE_BLANKS = 79;

// After a printed report the question replaces the message on row 10; after the
// on-screen reading it stands on row 24 below it, in the colour the reading left.
bool AskAnotherHoroscope(Devices& devices, ReportOption option) {
  int row = ON_SCREEN_QUESTION_ROW;
  if (!SectionsOf(option).onScreen) {
    row = PRINTED_QUESTION_ROW;
    devices.screen.SetForeground(colour::YELLOW);
    devices.screen.MoveCursor(row, 1);
    devices.screen.Write(std::string(MESSAGE_BLANKS, ' '));
  }
  return AskYesNo(devices, ANOTHER_HOROSCOPE_PROMPT, row);
}

// One pass: title, dates, name, menu, report.  Returns the chosen option.
ReportOption MakeHoroscope(Devices& devices, Horoscope& horoscope, const PositionsSource& sky,
                           const Atlas& atlas) {
  ShowTitleScreen(devices);
  EnterBirthDate(devices, horoscope.birth, sky.Dates());
  EnterPersonName(devices, horoscope.birth);
  if (sky.TakesTime()) EnterBirthTimeAndPlace(devices, horoscope.birth, atlas);
  horoscope.option = ChooseReportOption(devices);
  ProduceReport(devices, horoscope, sky);
  return horoscope.option;
}

}  // namespace

void RunProgram(Devices& devices, const PositionsSource& sky, const Atlas* atlas) {
  // The atlas module is loaded at the first town typed, so a classic run never maps it.
  const AtlasOnDemand onDemand;
  const Atlas& towns = atlas != nullptr ? *atlas : onDemand;
  for (;;) {
    // Every start and every restart begins from a fresh value: zero or empty.
    Horoscope horoscope;
    ReportOption option = MakeHoroscope(devices, horoscope, sky, towns);
    if (!AskAnotherHoroscope(devices, option)) break;
  }
  ShowClosingScreens(devices);
}

}  // namespace zg
