#include "report/birth_date_text.h"

#include "report/number_format.h"
#include "report/report_input.h"

namespace zg {

std::string BirthDateText(const BirthData& birth, const MonthNames& monthNames) {
  return NumberToText(birth.day) + " " + monthNames[static_cast<int>(birth.month)] + " " +
         NumberToText(birth.year);
}

std::string BirthDateLine(const ReportInput& input) {
  return "Birthdate: " + BirthDateText(input.birth, input.monthNames);
}

}  // namespace zg
