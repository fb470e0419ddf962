#pragma once
// The output-options menu.
#include "devices/devices.h"
#include "session/report_option.h"

namespace zg {

// Shows the five outputs and returns the one the user picks, 1..5.
ReportOption ChooseReportOption(Devices& devices);

}  // namespace zg
