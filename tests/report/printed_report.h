#pragma once
// A report section's surroundings for tests: in-memory devices, a birth and an
// ephemeris to fill in, and the printed bytes read back as lines.
#include <string>
#include <vector>

#include "astro/report_input.h"
#include "devices/devices.h"
#include "support/fake_clock.h"
#include "support/memory_printer_destination.h"
#include "support/printed_lines.h"
#include "support/scripted_keyboard.h"

namespace zg::testing {

struct PrintedReport {
  MemoryPrinterDestination destination;
  Printer printer{destination};
  Screen screen;
  ScriptedKeyboard keyboard;
  FakeClock clock;
  Devices devices{screen, keyboard, printer, clock};

  BirthData birth{1955, 3, 15, "JOHN DOE"};
  Ephemeris ephemeris;

  ReportInput Input() const { return {birth, ephemeris}; }

  std::vector<std::string> Lines() const { return PrintedLines(destination.Bytes()); }
};

}  // namespace zg::testing
