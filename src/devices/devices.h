#pragma once
// The devices the program talks to, and nothing else.
#include "devices/clock.h"
#include "devices/keyboard.h"
#include "devices/printer.h"
#include "devices/screen.h"

namespace zg {

struct Devices {
  Screen& screen;
  Keyboard& keyboard;
  Printer& printer;
  Clock& clock;
};

}  // namespace zg
