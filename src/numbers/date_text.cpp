/*
 * Turns a day, month and year held as floats into a line of text with the month spelled out. Each
 * form is written through a cursor into a DateLineText, and the std::string functions copy that
 * buffer. WriteDate keeps the short form's sign column, while PlainDateTextOf writes bare
 * integers.
 */
#include "numbers/date_text.h"

#include <charconv>
#include <string_view>

#include "numbers/month_names.h"
#include "numbers/number_format.h"

namespace zg {
namespace {
constexpr std::string_view BIRTH_DATE_LABEL = "Birthdate: ";
constexpr std::string_view READING_DATE_LABEL = "BIRTHDATE: ";

// The month's whole part is the table index, so it must be 0 to 12; 0 gives an empty name.
std::string_view MonthName(float month) { return MONTH_NAMES[static_cast<int>(month)]; }

void WriteDate(TextCursor& text, float day, float month, float year) {
  WriteShortForm(text, day);
  text.Append(' ');
  text.Append(MonthName(month));
  // The year's short form brings its own sign character, so a positive year stands two blanks
  // after the month.
  text.Append(' ');
  WriteShortForm(text, year);
}

// A whole number as std::to_string writes it.
void WriteInteger(TextCursor& text, int value) {
  char* const at = text.Room();
  text.Grow(static_cast<std::size_t>(std::to_chars(at, at + NUMBER_ROOM, value).ptr - at));
}

DateLineText LabelledDate(std::string_view label, float day, float month, float year) {
  return DateLineText::Made([&](TextCursor& text) {
    text.Append(label);
    WriteDate(text, day, month, year);
  });
}
}  // namespace

DateLineText DateTextOf(float day, float month, float year) {
  return LabelledDate({}, day, month, year);
}

DateLineText PlainDateTextOf(float day, float month, float year) {
  return DateLineText::Made([&](TextCursor& text) {
    // The casts cut toward zero and no sign blank is written, so 5.0 gives "5" at the very start.
    WriteInteger(text, static_cast<int>(day));
    text.Append(' ');
    text.Append(MonthName(month));
    text.Append(' ');
    WriteInteger(text, static_cast<int>(year));
  });
}

DateLineText BirthDateLineOf(float day, float month, float year) {
  return LabelledDate(BIRTH_DATE_LABEL, day, month, year);
}

DateLineText ReadingDateLineOf(float day, float month, float year) {
  return LabelledDate(READING_DATE_LABEL, day, month, year);
}

std::string DateText(float day, float month, float year) {
  return DateTextOf(day, month, year).String();
}

std::string PlainDateText(float day, float month, float year) {
  return PlainDateTextOf(day, month, year).String();
}

std::string BirthDateLine(float day, float month, float year) {
  return BirthDateLineOf(day, month, year).String();
}

}  // namespace zg
