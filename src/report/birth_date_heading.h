#pragma once
// The birth-date line under a printed page's title: "Birthdate: " and the date,
// with the true sky's mark of the instant, centred.
#include "astro/report_input.h"
#include "devices/printer.h"

namespace zg {

void PrintBirthDateHeading(Printer& printer, const ReportInput& input);

}  // namespace zg
