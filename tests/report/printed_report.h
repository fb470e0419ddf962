#pragma once
// A report section's surroundings for tests: in-memory devices, a birth and an
// ephemeris to fill in, and the printed bytes read back as lines.
#include <string>
#include <vector>

#include "devices/devices.h"
#include "report/report_input.h"
#include "support/fake_clock.h"
#include "support/memory_printer_destination.h"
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

  ReportInput Input(ReportOption option) const { return {birth, ephemeris, option}; }

  // The printed lines, split at each CR LF; the text after the last line end
  // (normally empty) is not a line.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    const std::string& bytes = destination.Bytes();
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
      lines.push_back(bytes.substr(start, end - start));
    }
    return lines;
  }
};

}  // namespace zg::testing
