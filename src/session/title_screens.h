#pragma once
// The title screen that opens every horoscope and the two screens that end the
// session.
#include "devices/devices.h"

namespace zg {

// Draws the title screen and returns after a key press.
void ShowTitleScreen(Devices& devices);

// The end-of-session screen, a key press, then the farewell screen.
void ShowClosingScreens(Devices& devices);

}  // namespace zg
