#pragma once
// The whole program on its devices: one horoscope after another until the user
// says no more, then the closing screens.
#include "astro/positions_source.h"
#include "atlas/atlas.h"
#include "devices/devices.h"

namespace zg {

// Runs from the first title screen to the farewell screen and returns after it.
// The positions come from the given sky.  A device that gives up throws
// DeviceFailure.  A sky that takes a time and a place asks them after the name,
// with towns from the given atlas (the atlas module when none is given).
void RunProgram(Devices& devices, const PositionsSource& sky = ClassicSky(),
                const Atlas* atlas = nullptr);

}  // namespace zg
