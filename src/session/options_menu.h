#pragma once
// The output-options menu.
#include "astro/report_input.h"
#include "devices/devices.h"

namespace zg {

// Shows the five outputs and returns the one the user picks, 1..5.
ReportOption ChooseReportOption(Devices& devices);

}  // namespace zg
