#pragma once
// The whole program on its devices: one horoscope after another until the user
// says no more, then the closing screens.
#include "devices/devices.h"

namespace zg {

// Runs from the first title screen to the farewell screen and returns after it.
// A device that gives up throws DeviceFailure.
void RunProgram(Devices& devices);

}  // namespace zg
