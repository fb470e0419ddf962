#pragma once
// The rules by which a birth date and a name are taken: the dialogue applies them
// key by key, the command line and the batch file to whole values.
#include <optional>
#include <string>
#include <string_view>

#include "astro/positions_source.h"

namespace zg {

constexpr int MONTHS = 12;
constexpr int NAME_LENGTH = 30;  // the width of the name field

// The last day of a month 1..12: 30 for April, June, September and November, 31
// for the others; February has 29 in every year of the classic dates (there is
// no leap-year rule), and in the Gregorian calendar's leap years only otherwise.
int DayLimit(int month, int year, const DateSpan& dates = CLASSIC_DATES);

// Whether the Gregorian calendar has a 29 February in the year.
bool IsLeapYear(int year);

// "1900 and 2000": the years of the span as the error messages name them.
std::string YearsText(const DateSpan& dates);

// The name of a month 1..12, as the dialogue and the printed pages write it.
std::string_view MonthName(int month);

// A name as the name field holds it when its characters are typed one by one.
struct TypedName {
  std::string text;        // the characters the field takes, upper case
  std::u32string ignored;  // the characters it ignores, each once, in order
};

// The field takes the characters the text editor accepts and upper-cases the
// letters; the length is not limited here.
TypedName NameAsTyped(std::u32string_view characters);

// The same for a text of bytes the field takes every one of, which most names are;
// nothing when some byte is not one of them.
std::optional<std::string> NameTypedAsItIs(std::string_view text);

}  // namespace zg
