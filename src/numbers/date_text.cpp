/*
 * Joins day, month name and year with blanks; the month, cut to an integer, must lie within
 * MONTH_NAMES, 0 to 12.
 */
#include "numbers/date_text.h"

#include "numbers/month_names.h"
#include "numbers/number_format.h"

namespace zg {

std::string DateText(float day, float month, float year) {
  return NumberToText(day) + " " + std::string(MONTH_NAMES[static_cast<int>(month)]) + " " +
         NumberToText(year);
}

std::string PlainDateText(float day, float month, float year) {
  // The integer conversion avoids the blank that NumberToText puts before positive numbers.
  return std::to_string(static_cast<int>(day)) + " " +
         std::string(MONTH_NAMES[static_cast<int>(month)]) + " " +
         std::to_string(static_cast<int>(year));
}

std::string BirthDateLine(float day, float month, float year) {
  return "Birthdate: " + DateText(day, month, year);
}

}  // namespace zg
