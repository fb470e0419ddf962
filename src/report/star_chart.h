#pragma once
// The printed star chart: the zodiac wheel with the codes of the bodies in the
// sectors of their signs, a legend and notes, after a notice on the screen.
#include "astro/report_input.h"
#include "devices/devices.h"

namespace zg {

// What follows the chart in its report, which the chart's last note speaks of.
enum class AfterChart { DATA_TABLES, OTHER_PAGES };

// Shows "OUTPUT NOW PRINTING" on screen row 10 and prints the chart page; it
// reads only the chart slots of the ephemeris.  No page break of its own.
void PrintStarChart(Devices& devices, const ReportInput& input, AfterChart after);

}  // namespace zg
