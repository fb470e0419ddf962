#pragma once
// The printed page of precision astronomical data of the full report.
#include "astro/report_input.h"
#include "devices/printer.h"

namespace zg {

// Prints the data page for the full report (option 1) and nothing at all for
// any other option.  No page break of its own.
void PrintDataTables(Printer& printer, const ReportInput& input);

}  // namespace zg
