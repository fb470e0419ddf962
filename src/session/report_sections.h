#pragma once
// What each report option makes, decided here and nowhere else: the printed
// sections in their order, each followed by a page break and framed as one report
// at the printer, or the reading on the screen.
#include "astro/positions_source.h"
#include "devices/devices.h"
#include "session/horoscope.h"
#include "session/report_option.h"

namespace zg {

struct ReportSections {
  bool starChart = false;
  bool dataTables = false;
  bool reading = false;
  bool ascendantPage = false;
  bool onScreen = false;  // the reading on the screen instead of anything printed

  bool Printed() const { return starChart || dataTables || reading || ascendantPage; }
};

// The sections of an option; nothing at all for an option not chosen yet.
ReportSections SectionsOf(ReportOption option);

// The figures the sections of an option print: only the data page prints more
// than the places and signs.
Figures FiguresOf(ReportOption option);

// Prints the sections of a printed option (1 to 4) for positions already
// computed: one report at the destination, titled after the person.  The star
// chart shows its printing notice on the screen; nothing waits for a key.
void PrintReportSections(Devices& devices, const Horoscope& horoscope);

}  // namespace zg
