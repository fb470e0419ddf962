#pragma once
// A date as the printed pages write it.
#include <string>

#include "numbers/number_text.h"

namespace zg {

// Day, month name and year as every birth-date line shows them: " 15 March  1955".
std::string DateText(float day, float month, float year);

// The date as a title or a list of reports names it: "5 March 1955".
std::string PlainDateText(float day, float month, float year);

// The birth-date line of the chart, the data page and the ascendant page:
// "Birthdate: " and the date text.
std::string BirthDateLine(float day, float month, float year);

// The same texts in a buffer of their own, for the pages that print one per report:
// the longest line, "BIRTHDATE: ", two numbers and the longest month name, fits
// with the room a number's form takes behind it.
using DateLineText = SmallText<128>;
DateLineText DateTextOf(float day, float month, float year);
DateLineText PlainDateTextOf(float day, float month, float year);
DateLineText BirthDateLineOf(float day, float month, float year);
// "BIRTHDATE: " and the date text, the reading's line.
DateLineText ReadingDateLineOf(float day, float month, float year);

}  // namespace zg
