/*
 * Builds the birth date as text; BirthDateLine only puts its label before BirthDateText's result.
 */
#include "report/birth_date_text.h"

#include "report/month_names.h"
#include "report/number_format.h"
#include "report/report_input.h"

namespace zg {

std::string BirthDateText(const BirthData& birth) {
  // The year's text brings its own leading blank, hence two after "March".
  return NumberToText(birth.day) + " " + std::string(MONTH_NAMES[static_cast<int>(birth.month)]) +
         " " + NumberToText(birth.year);
}

std::string BirthDateLine(const ReportInput& input) {
  return "Birthdate: " + BirthDateText(input.birth);
}

}  // namespace zg
