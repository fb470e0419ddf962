#pragma once
// The clock of a headless run: nobody is there to hear a tone or to read the
// screen during a pause, so neither takes any time.
#include "devices/clock.h"

namespace zg {

using HeadlessClock = SilentClock;

}  // namespace zg
