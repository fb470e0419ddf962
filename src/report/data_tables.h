#pragma once
// The printed page of precision astronomical data of the full report.
#include "astro/report_input.h"
#include "devices/printer.h"

namespace zg {

// Prints the data page of the full report.  No page break of its own.
void PrintDataTables(Printer& printer, const ReportInput& input);

}  // namespace zg
