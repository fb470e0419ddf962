#pragma once
// The astrological reading on the screen.
#include "astro/report_input.h"
#include "devices/devices.h"

namespace zg {

// The reading on the screen in three pages (Sun and Moon, planets 1 to 4, planets
// 5 to 8), with a key wait after the first two.  Returns with the last page still
// on the screen.
void ShowReading(Devices& devices, const ReportInput& input);

}  // namespace zg
