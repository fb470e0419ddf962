#pragma once
// The astrological reading on paper: the Sun sign, the Moon sign and the sign of
// each planet, each with its interpretation text.
#include "astro/report_input.h"
#include "devices/devices.h"

namespace zg {

// The printed reading for the printed options; for the on-screen option it shows
// the reading on the screen instead (ShowReading).  Returns with the printer at the
// start of a line.
void PrintReading(Devices& devices, const ReportInput& input);

}  // namespace zg
