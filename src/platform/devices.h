#pragma once
// The devices the program talks to, and nothing else.
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/screen.h"

namespace zg {

struct Devices {
  Screen& screen;
  Keyboard& keyboard;
  Printer& printer;
  Clock& clock;
};

}  // namespace zg
