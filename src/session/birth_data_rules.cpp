/*
 * Rules for a birth date and a typed name. The date rules combine a table of month lengths with
 * the leap-year setting of the date span; the name rules put each character through the line
 * input's own test and return the accepted text in upper case.
 */
#include "session/birth_data_rules.h"

#include <array>

#include "numbers/month_names.h"
#include "ui/line_input.h"
#include "ui/upper_case.h"

namespace zg {
namespace {

constexpr char32_t LAST_ASCII = 127;

// Days of each month by number; February has 29 in every year.
constexpr std::array<int, MONTHS + 1> DAY_LIMITS = {0,  31, 29, 31, 30, 31, 30,
                                                    31, 31, 30, 31, 30, 31};
constexpr int FEBRUARY = 2;
constexpr int COMMON_FEBRUARY_DAYS = 28;
// A leap year every fourth year, except in century years not divisible by 400.
constexpr int LEAP_CYCLE = 4;
constexpr int CENTURY = 100;
constexpr int LEAP_CENTURY_CYCLE = 400;

}  // namespace

bool IsLeapYear(int year) {
  return year % LEAP_CYCLE == 0 && (year % CENTURY != 0 || year % LEAP_CENTURY_CYCLE == 0);
}

int DayLimit(int month, int year, const DateSpan& dates) {
  if (month < 1 || month > MONTHS) return 0;
  // With leapYearsOnly set, February 1900 has 28 days, as 1900 divides by 100 but not by 400;
  // without it, 29.
  if (month == FEBRUARY && dates.leapYearsOnly && !IsLeapYear(year)) return COMMON_FEBRUARY_DAYS;
  return DAY_LIMITS[month];
}

std::string YearsText(const DateSpan& dates) {
  return std::to_string(dates.firstYear) + " and " + std::to_string(dates.lastYear);
}

std::string_view MonthName(int month) {
  return month >= 1 && month <= MONTHS ? MONTH_NAMES[static_cast<std::size_t>(month)] : "";
}

TypedName NameAsTyped(std::u32string_view characters) {
  TypedName name;
  for (char32_t ch : characters) {
    // The range test must come first: the cast alone would turn 0x141 into 0x41, the letter A.
    if (ch <= LAST_ASCII && AcceptedByLineInput(static_cast<unsigned char>(ch))) {
      name.text += static_cast<char>(ch);
    } else if (name.ignored.find(ch) == std::u32string::npos) {
      name.ignored += ch;
    }
  }
  name.text = UpperCase(std::move(name.text));
  return name;
}

// Unlike NameAsTyped, one refused character rejects the whole text.
std::optional<std::string> NameTypedAsItIs(std::string_view text) {
  for (char ch : text) {
    if (!AcceptedByLineInput(static_cast<unsigned char>(ch))) return std::nullopt;
  }
  return UpperCase(std::string(text));
}

}  // namespace zg
