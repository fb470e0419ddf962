#pragma once
// The astrological reading: the Sun sign, the Moon sign and the sign of each
// planet, each with its interpretation text, on the printer or on the screen.
#include "devices/devices.h"
#include "report/report_input.h"

namespace zg {

// The printed reading for the printed options; for the on-screen option it shows
// the reading on the screen instead (ShowReading).  Returns with the printer at the
// start of a line.
void PrintReading(Devices& devices, const ReportInput& input);

// The reading on the screen in three pages (Sun and Moon, planets 1 to 4, planets
// 5 to 8), with a key wait after the first two.  Returns with the last page still
// on the screen.
void ShowReading(Devices& devices, const ReportInput& input);

}  // namespace zg
