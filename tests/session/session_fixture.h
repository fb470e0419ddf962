#pragma once
// In-memory devices for session tests, with helpers to read the screen.
#include <gtest/gtest.h>

#include <string>

#include "devices/devices.h"
#include "support/memory_printer_destination.h"
#include "support/recording_keyboard.h"
#include "support/scripted_keyboard.h"
#include "support/watching_clock.h"

namespace zg {

struct SessionFixture : ::testing::Test {
  Screen screen;
  ScriptedKeyboard keyboard;
  MemoryPrinterDestination paper;
  Printer printer{paper};
  WatchingClock clock{screen};
  Devices devices{screen, keyboard, printer, clock};

  // The text of a row from a column on, trailing blanks removed.
  std::string Text(int row, int column = 1) const {
    std::string text = screen.RowText(row).substr(column - 1);
    std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? "" : text.substr(0, end + 1);
  }
  int Fg(int row, int column) const { return screen.At(row, column).foreground; }
};

}  // namespace zg
