#pragma once
// The report: printer-ready warning, waiting message, computation, and the
// sections of the chosen option.
#include "astro/positions_source.h"
#include "devices/devices.h"
#include "session/horoscope.h"

namespace zg {

// The red screen that asks for the printer to be made ready; waits for a key.
void ShowPrinterReadyWarning(Devices& devices);

// Computes the positions for the horoscope from the sky and produces its
// option's sections.
void ProduceReport(Devices& devices, Horoscope& horoscope,
                   const PositionsSource& sky = ClassicSky());

}  // namespace zg
