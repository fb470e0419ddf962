#include "report/ascendant_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "astro/ascendant_table.h"
#include "astro/house_placement.h"
#include "numbers/number_format.h"
#include "numbers/sign_degrees.h"
#include "report/aspect_section.h"
#include "report/birth_date_heading.h"
#include "ui/centered_text.h"

namespace zg {
namespace {
constexpr int LINES_BEFORE_HEADING = 2;
constexpr std::string_view HEADING = "ASCENDANT SIGN, OPPOSITIONS and CONJUNCTIONS for ";
constexpr int LINES_BEFORE_TABLE = 2;
// The column headings line is ended, then one empty line follows.
constexpr int LINE_ENDS_AFTER_COLUMN_HEADINGS = 2;
constexpr std::string_view COLUMN_HEADINGS =
    "    TIME OF BIRTH       ASCENDANT SIGN        INTERPRETATION";

// With a time and a place the true ascendant stands above the table, and the
// note says where it came from instead of the table's latitude alone.
constexpr std::array<std::string_view, 4> TRUE_ASCENDANT_NOTE = {
    "NOTE: The ascendant and midheaven above are the Swiss Ephemeris's for the time",
    "      and place of birth. The table's signs are based on latitude 40 degrees",
    "      and a longitude centrally located within a time zone.",
    "",
};
constexpr std::size_t TABLE_NOTE_LINES_KEPT = 4;  // the notes above the NOTE

constexpr std::array<std::string_view, 8> TABLE_NOTES = {
    "Ascendant signs are commonly referred to as Rising Signs and influence many",
    "phases of daily life.  Persons born on the edge of a sign, very close to",
    "another sign may find that their rising sign carries considerable influence.",
    "",
    "NOTE: These assignments of ascendants are based on latitude 40 degrees and a",
    "      longitude centrally located within a time zone. The ascendant may vary",
    "      by one sign if the actual location of birth is significantly different.",
    "",
};

// Columns of a table row: each hour is a number item (sign blank, digits, blank)
// placed so that its last digit stands in column 3 or 14 whatever its width.
constexpr int FIRST_ROW_COLUMN = 3;
constexpr int TWO_DIGIT_START_COLUMN = 1;
constexpr int START_HOUR_LAST_COLUMN = 3;
constexpr int START_COLON_COLUMN = 5;
constexpr int START_MINUTE_COLUMN = 7;
constexpr int TO_COLUMN = 10;
constexpr int END_HOUR_LAST_COLUMN = 14;
constexpr int END_COLON_COLUMN = 16;
constexpr int END_MINUTE_COLUMN = 18;
constexpr int SIGN_COLUMN = 28;
constexpr int TEXT_COLUMN = 44;

constexpr char DEGREE_SIGN = '\xF8';  // code page 437's, as the printer takes it

// "Ascendant 11\xF838' Cancer": a longitude by the degree and minute in its sign.
std::string AngleText(std::string_view name, double longitude) {
  const SignDegrees at = SignDegreesOf(longitude);
  char text[16];
  std::snprintf(text, sizeof text, "%d%c%02d'", at.degrees, DEGREE_SIGN, at.minutes);
  return std::string(name) + " " + text + " " + std::string(SIGN_NAMES[at.sign]);
}

// The place, and the ascendant and midheaven of the instant there, with the
// rising sign's text.
void PrintTrueAscendant(Printer& printer, const ReportInput& input, const Houses& houses,
                        const AscendantTexts& texts) {
  const BirthPlace& place = *input.birth.place;
  const std::string coordinates = CoordinatesText(place.latitude, place.longitude);
  PrintCenteredOnPrinter(printer, place.name.empty()
                                      ? "Born at " + coordinates
                                      : "Born in " + place.name + " (" + coordinates + ")");
  printer.EndLine();
  PrintCenteredOnPrinter(printer, AngleText("Ascendant", houses.ascendant) + "     " +
                                      AngleText("Midheaven", houses.midheaven));
  PrintCenteredOnPrinter(printer, texts[SignDegreesOf(houses.ascendant).sign]);
  if (houses.FellBack()) {
    // Within the polar circles the library draws another system's houses.
    PrintCenteredOnPrinter(printer, "(no " + std::string(HouseSystemName(houses.requested)) +
                                        " houses at this latitude: the library drew " +
                                        houses.drawnName + " houses)");
  }
  printer.EndLine();
}

void PrintHeading(Printer& printer, const ReportInput& input, const AscendantTexts& texts) {
  PrinterBlankLines(printer, LINES_BEFORE_HEADING);
  PrintCenteredOnPrinter(printer, {HEADING, input.birth.personName});
  PrintBirthDateHeading(printer, input);
  if (input.ephemeris.houses && input.birth.place) {
    PrintTrueAscendant(printer, input, *input.ephemeris.houses, texts);
  } else {
    printer.EndLine();
  }
  PrintCenteredOnPrinter(
      printer, "USING YOUR TIME OF BIRTH, OBTAIN YOUR ASCENDANT (RISING) SIGN FROM THIS TABLE");
  PrinterBlankLines(printer, LINES_BEFORE_TABLE);
  printer.Write(COLUMN_HEADINGS);
  PrinterBlankLines(printer, LINE_ENDS_AFTER_COLUMN_HEADINGS);
}

// The minute of every sign change as two digits: "00" .. "59".
std::string MinuteText(int minute) {
  std::string digits = NumberToText(minute).substr(1);
  return minute < 10 ? "0" + digits : digits;  // a one-digit minute gets its leading zero
}

// The sign name and its ascendant text, then the line end.
void PrintSign(Printer& printer, int sign, const AscendantTexts& texts) {
  printer.MoveToColumn(SIGN_COLUMN);
  printer.Write(SIGN_NAMES[sign]);
  printer.MoveToColumn(TEXT_COLUMN);
  printer.Write(texts[sign]);
  printer.EndLine();
}

void PrintFirstRow(Printer& printer, const AscendantRow& row, const std::string& minute,
                   const AscendantTexts& texts) {
  printer.MoveToColumn(FIRST_ROW_COLUMN);
  printer.Write("0 : 00 TO ");
  printer.WriteMade(NumberItemToWrite(row.endHour));
  printer.Write(": ");
  printer.Write(minute);
  PrintSign(printer, row.sign, texts);
}

// A middle row up to its text, made in place: each hour a number item whose last
// digit stands in column 3 or 14, so that an hour of one digit stands one column
// further right, the minute after each, and the sign's name.  The hours are those
// of the day, 0 to 24.
struct MiddleRowStart {
  static constexpr std::size_t MOST = TEXT_COLUMN - 1;
  static constexpr std::string_view BLANK_ROW = "    :    TO    :                           ";
  static_assert(BLANK_ROW.size() == MOST);
  static_assert(BLANK_ROW[START_COLON_COLUMN - 1] == ':' && BLANK_ROW[TO_COLUMN - 1] == 'T' &&
                BLANK_ROW[END_COLON_COLUMN - 1] == ':');
  static_assert(std::ranges::all_of(SIGN_NAMES,
                                    [](std::string_view name) {
                                      return SIGN_COLUMN + name.size() <= TEXT_COLUMN;
                                    }),
                "a sign's name reaches its text");

  int startHour;
  int endHour;
  std::string_view minute;
  std::string_view sign;

  // The hour's two columns ending in `lastDigitColumn`, a blank for a missing tens digit.
  static void PutHour(char* row, int lastDigitColumn, int hour) {
    char* at = row + lastDigitColumn - 2;
    at[0] = hour < 10 ? ' ' : static_cast<char>('0' + hour / 10);
    at[1] = static_cast<char>('0' + hour % 10);
  }
  std::size_t WriteTo(char* at) const {
    std::memcpy(at, BLANK_ROW.data(), BLANK_ROW.size());
    PutHour(at, START_HOUR_LAST_COLUMN, startHour);
    minute.copy(at + START_MINUTE_COLUMN - 1, minute.size());
    PutHour(at, END_HOUR_LAST_COLUMN, endHour);
    minute.copy(at + END_MINUTE_COLUMN - 1, minute.size());
    sign.copy(at + SIGN_COLUMN - 1, sign.size());
    return MOST;
  }
};

void PrintMiddleRow(Printer& printer, const AscendantRow& row, const std::string& minute,
                    const AscendantTexts& texts) {
  printer.WriteMade(MiddleRowStart{row.startHour, row.endHour, minute, SIGN_NAMES[row.sign]});
  printer.Write(texts[row.sign]);
  printer.EndLine();
}

void PrintLastRow(Printer& printer, const AscendantRow& row, const std::string& minute,
                  const AscendantTexts& texts) {
  printer.MoveToColumn(TWO_DIGIT_START_COLUMN);
  printer.WriteMade(NumberItemToWrite(row.startHour));
  printer.Write(": ");
  printer.Write(minute);
  printer.Write(" TO 24 : 00");
  PrintSign(printer, row.sign, texts);
  printer.EndLine();
}

void PrintTable(Printer& printer, const AscendantTable& table, const AscendantTexts& texts) {
  const std::string minute = MinuteText(table.firstChangeMinute);
  PrintFirstRow(printer, table.rows.front(), minute, texts);
  for (int k = 1; k < ASCENDANT_ROW_COUNT - 1; ++k)
    PrintMiddleRow(printer, table.rows[k], minute, texts);
  PrintLastRow(printer, table.rows.back(), minute, texts);
}

void PrintNotes(Printer& printer, bool trueAscendant) {
  if (!trueAscendant) {
    for (std::string_view note : TABLE_NOTES) PrintLineOnPrinter(printer, note);
    return;
  }
  for (std::size_t line = 0; line < TABLE_NOTE_LINES_KEPT; ++line) {
    PrintLineOnPrinter(printer, TABLE_NOTES[line]);
  }
  for (std::string_view note : TRUE_ASCENDANT_NOTE) PrintLineOnPrinter(printer, note);
}

}  // namespace

std::string CoordinatesText(double latitude, double longitude) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4f%c %.4f%c", std::fabs(latitude), latitude < 0 ? 'S' : 'N',
                std::fabs(longitude), longitude < 0 ? 'W' : 'E');
  return text;
}

void PrintAscendantPage(Printer& printer, const ReportInput& input, const AscendantTexts& texts) {
  PrintHeading(printer, input, texts);
  PrintTable(printer, ComputeAscendantTable(input.ephemeris.sunLongitude), texts);
  PrintNotes(printer, input.ephemeris.houses && input.birth.place);
  PrintAspectSection(printer, input.ephemeris);
}

}  // namespace zg
