/*
 * Runs the dialogue for the birth date and then for the person's name, each repeated until the
 * user answers yes. EnterBirthDate takes year, month and day in that order, because the last day
 * allowed depends on the other two. EnterPersonName writes the date stored in the same BirthData
 * above the name, so the date must be filled first. A number out of range is asked again on its
 * own row before the dialogue moves on.
 */
#include "session/birth_entry.h"

#include <string>

#include "numbers/month_names.h"
#include "numbers/number_format.h"
#include "session/birth_data_rules.h"
#include "ui/centered_text.h"
#include "ui/colours.h"
#include "ui/line_input.h"
#include "ui/upper_case.h"

namespace zg {
namespace {

constexpr int PROMPT_COLUMN = 5;
constexpr int YEAR_ROW = 10;
constexpr int YEAR_ERROR_ROW = 11;
constexpr int MONTH_ROW = 12;
constexpr int DAY_ROW = 14;
constexpr int DATE_QUESTION_ROW = 16;
// The name line takes over the row of the date question, which is why EnterPersonName blanks that
// row before writing.
constexpr int NAME_ROW = 16;
constexpr int NAME_QUESTION_ROW = 18;
constexpr int YEAR_DIGITS = 4;
constexpr int MONTH_DIGITS = 2;
constexpr int DAY_DIGITS = 2;
constexpr int MESSAGE_BLANKS = 60;

constexpr float CENTURY = 1900;  // a year of one or two digits is in this century
constexpr float LAST_SHORT_YEAR = 99;

const std::string BLANK_MESSAGE(MESSAGE_BLANKS, ' ');

// The callers check the range: an entry of nothing or of zeros counts as 0, which all three of
// them refuse.
float AskNumber(Devices& devices, int row, std::string_view prompt, int digits) {
  devices.screen.MoveCursor(row, PROMPT_COLUMN);
  devices.screen.SetForeground(colour::GREEN);
  devices.screen.Write(prompt);
  std::string typed = DigitInput(devices, digits);
  devices.screen.SetForeground(colour::GREEN);
  return static_cast<float>(TextToNumber(typed));
}

void ShowYearError(Devices& devices, const DateSpan& dates) {
  devices.screen.SetForeground(colour::RED);
  PrintCentered(devices.screen, "ERROR: Date Must Be Between " + YearsText(dates), YEAR_ERROR_ROW);
  devices.clock.BeepTimes(2);
  devices.clock.WaitSeconds(1);
  PrintCentered(devices.screen, BLANK_MESSAGE, YEAR_ERROR_ROW);
  devices.screen.SetForeground(colour::GREEN);
}

float EnterYear(Devices& devices, const DateSpan& dates) {
  for (;;) {
    float year =
        AskNumber(devices, YEAR_ROW, "Enter Subjects Year of Birth (Example : 1955) ", YEAR_DIGITS);
    if (year == 0) continue;  // nothing typed, or only zeros: ask again at once
    // 55 becomes 1955 and 5 becomes 1905, while 100 stays 100 and is left to the range check. The
    // addition has to come before that check, or every short year would be refused.
    if (year <= LAST_SHORT_YEAR) year += CENTURY;
    if (year >= static_cast<float>(dates.firstYear) && year <= static_cast<float>(dates.lastYear)) {
      return year;
    }
    ShowYearError(devices, dates);
  }
}

float EnterMonth(Devices& devices) {
  for (;;) {
    float month = AskNumber(devices, MONTH_ROW, "Month of Birth (1-12) ", MONTH_DIGITS);
    if (month >= 1 && month <= MONTHS) return month;
    devices.clock.BeepTimes(1);
  }
}

float EnterDay(Devices& devices, float month, float year, const DateSpan& dates) {
  // The limit needs the month and year already accepted: February 1955 allows 29 days under the
  // classic dates but 28 under others.
  const int limit = DayLimit(static_cast<int>(month), static_cast<int>(year), dates);
  for (;;) {
    float day = AskNumber(devices, DAY_ROW, "Day of Birth ", DAY_DIGITS);
    if (day >= 1 && day <= static_cast<float>(limit)) return day;
    devices.clock.BeepTimes(1);
  }
}

// "Name of Person Born On March 5 , 1955 ": the date as number items.
void WriteNameLine(Screen& screen, const BirthData& birth) {
  screen.MoveCursor(NAME_ROW, 1);
  screen.SetForeground(colour::GREEN);
  screen.Write("Name of Person Born On ");
  // The month indexes the table directly, so it must be a number that EnterMonth has let through.
  screen.Write(MONTH_NAMES[static_cast<int>(birth.month)]);
  screen.Write(NumberItem(birth.day));
  screen.Write(",");
  screen.Write(NumberItem(birth.year));
  screen.Write(" ");
}

}  // namespace

void EnterBirthDate(Devices& devices, BirthData& birth, const DateSpan& dates) {
  devices.screen.SetColours(colour::YELLOW, colour::BLACK, colour::BLACK);
  devices.screen.Clear();
  PrintCentered(devices.screen, "Z E N I T H G R A M", 2);
  for (;;) {
    birth.year = EnterYear(devices, dates);
    birth.month = EnterMonth(devices);
    birth.day = EnterDay(devices, birth.month, birth.year, dates);
    devices.screen.SetForeground(colour::YELLOW);
    if (AskYesNo(devices, "Are the Above Dates Correct? [Y/N] ", DATE_QUESTION_ROW)) return;
    // After a no all three fields are asked again; the title on row 2 is drawn once, before the
    // loop, and stays.
    ClearRows(devices.screen, YEAR_ROW);
  }
}

void EnterPersonName(Devices& devices, BirthData& birth) {
  for (;;) {
    PrintCentered(devices.screen, BLANK_MESSAGE, DATE_QUESTION_ROW);
    WriteNameLine(devices.screen, birth);
    std::string typed = LineInput(devices, NAME_LENGTH);
    devices.screen.SetForeground(colour::GREEN);
    birth.personName = UpperCase(typed);
    devices.screen.SetForeground(colour::YELLOW);
    if (AskYesNo(devices, "Is the Above Name Correct? [Y/N] ", NAME_QUESTION_ROW)) {
      PrintCentered(devices.screen, BLANK_MESSAGE, NAME_QUESTION_ROW);
      return;
    }
    ClearRows(devices.screen, NAME_ROW);
  }
}

}  // namespace zg
