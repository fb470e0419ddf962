#pragma once
// The printed sections of a report option, in their order, each followed by a
// page break, framed as one report at the printer.
#include "astro/report_input.h"
#include "devices/devices.h"

namespace zg {

// Prints the sections of a printed option (1 to 4) for positions already
// computed: one report at the destination, titled after the person.  The star
// chart shows its printing notice on the screen; nothing waits for a key.
void PrintReportSections(Devices& devices, const ReportInput& input);

}  // namespace zg
