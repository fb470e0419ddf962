#pragma once
// The astrological reading on paper: the Sun sign, the Moon sign and the sign of
// each planet, each with its interpretation text.
#include "astro/report_input.h"
#include "devices/printer.h"

namespace zg {

// The printed reading; returns with the printer at the start of a line.
void PrintReading(Printer& printer, const ReportInput& input);

}  // namespace zg
