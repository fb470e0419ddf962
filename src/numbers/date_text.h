#pragma once
// A date as the printed pages write it.
#include <string>

namespace zg {

// Day, month name and year as every birth-date line shows them: " 15 March  1955".
std::string DateText(float day, float month, float year);

// The date as a title or a list of reports names it: "5 March 1955".
std::string PlainDateText(float day, float month, float year);

// The birth-date line of the chart, the data page and the ascendant page:
// "Birthdate: " and the date text.
std::string BirthDateLine(float day, float month, float year);

}  // namespace zg
