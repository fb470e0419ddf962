#pragma once
// The second half of the ascendant page: the explanation, every opposition, then
// every conjunction, and the closing note.
#include "astro/ephemeris.h"
#include "devices/printer.h"

namespace zg {

// Starts and ends at the beginning of a printer line.
void PrintAspectSection(Printer& printer, const Ephemeris& ephemeris);

}  // namespace zg
