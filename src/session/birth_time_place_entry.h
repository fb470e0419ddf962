#pragma once
// The hour and minute of birth on the local clock and the place of birth, asked
// after the name when the sky takes a time and a place.
#include "atlas/atlas.h"
#include "devices/devices.h"
#include "session/horoscope.h"

namespace zg {

// Asks the clock time and the place until the user confirms them.  A town is
// found in the atlas and its zone reads the clock; coordinates read it as UT.  A
// place not found or shared by several towns, and a clock time that happened
// twice or never there, are said on the screen and asked again.  An empty place
// leaves the birth at 0 h UT.  Throws DeviceFailure when the atlas or the zone
// database is missing.
void EnterBirthTimeAndPlace(Devices& devices, BirthData& birth, const Atlas& atlas);

}  // namespace zg
