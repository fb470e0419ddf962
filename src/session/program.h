#pragma once
// The whole program on its devices: one horoscope after another until the user
// says no more, then the closing screens.
#include "astro/positions_source.h"
#include "devices/devices.h"

namespace zg {

// Runs from the first title screen to the farewell screen and returns after it.
// The positions come from the given sky.  A device that gives up throws
// DeviceFailure.
void RunProgram(Devices& devices, const PositionsSource& sky = ClassicSky());

}  // namespace zg
