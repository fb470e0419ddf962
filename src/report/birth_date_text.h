#pragma once
// The birth date as the printed pages write it.
#include <string>

#include "astro/birth_data.h"
#include "report/report_input.h"

namespace zg {

// Day, month name and year as every birth-date line shows them: " 15 March  1955".
std::string BirthDateText(const BirthData& birth);

// The birth-date line of the chart, the data page and the ascendant page:
// "Birthdate: " and the birth-date text.
std::string BirthDateLine(const ReportInput& input);

}  // namespace zg
