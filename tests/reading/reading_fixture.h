#pragma once
// Hand-built horoscopes for the reading tests: signs and longitudes set directly,
// and the printed lines and screen pages the tests compare.
#include <array>
#include <string>
#include <vector>

#include "astro/ephemeris.h"
#include "astro/report_input.h"
#include "devices/devices.h"
#include "support/body_longitudes.h"
#include "support/centred_line.h"
#include "support/fake_clock.h"
#include "support/memory_printer_destination.h"
#include "support/page_keyboard.h"
#include "support/printed_lines.h"

namespace zg::testing {

// An ephemeris whose bodies have the given signs (index 1..10).
inline Ephemeris PlacedEphemeris(const std::array<int, BODY_COUNT + 1>& signs) {
  Ephemeris ephemeris;
  for (int b = 1; b <= BODY_COUNT; ++b) {
    ephemeris.bodies[b].sign = static_cast<float>(signs[b]);
  }
  return ephemeris;
}

// The devices of one test, printing into memory.
struct TestDevices {
  Screen screen;
  PageKeyboard keyboard{screen};
  MemoryPrinterDestination destination;
  Printer printer{destination};
  FakeClock clock;
  Devices devices{screen, keyboard, printer, clock};

  std::vector<std::string> Lines() const { return PrintedLines(destination.Bytes()); }
};

}  // namespace zg::testing
