#pragma once
// The output-options menu.
#include "devices/devices.h"
#include "report/report_input.h"

namespace zg {

// Shows the five outputs and returns the one the user picks, 1..5.
ReportOption ChooseReportOption(Devices& devices);

}  // namespace zg
