#pragma once
// The last page of the full report: the ascendant table with its notes, then the
// oppositions and conjunctions with the closing note.
#include "astro/report_input.h"
#include "devices/printer.h"

namespace zg {

// Prints the whole page, starting and ending at the beginning of a line.
void PrintAscendantPage(Printer& printer, const ReportInput& input);

}  // namespace zg
