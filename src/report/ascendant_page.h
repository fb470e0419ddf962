#pragma once
// The last page of the full report: the ascendant table with its notes, then the
// oppositions and conjunctions with the closing note.  The table's interpretation
// of each rising sign is the reading's, handed in, since report/ does not use
// reading/.
#include <array>
#include <string>
#include <string_view>

#include "astro/ephemeris.h"
#include "astro/report_input.h"
#include "devices/printer.h"

namespace zg {

// One short text for each rising sign, 1..12; entry 0 is empty.
using AscendantTexts = std::array<std::string_view, SIGN_COUNT + 1>;

// Prints the whole page, starting and ending at the beginning of a line.
void PrintAscendantPage(Printer& printer, const ReportInput& input, const AscendantTexts& texts);

// "48.3984N 9.9916E": a place's coordinates to 1/10000 degree, as the page and the
// drawn wheel name a place that has no name.
std::string CoordinatesText(double latitude, double longitude);

}  // namespace zg
