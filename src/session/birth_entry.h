#pragma once
// The birth date and the name of the person, each confirmed by the user.
#include "astro/positions_source.h"
#include "devices/devices.h"
#include "session/horoscope.h"

namespace zg {

// Asks year, month and day until the user confirms them, within the dates of the
// sky; fills the date fields.
void EnterBirthDate(Devices& devices, BirthData& birth, const DateSpan& dates = CLASSIC_DATES);

// Asks the name under the date line until the user confirms it; stores it in
// upper case.
void EnterPersonName(Devices& devices, BirthData& birth);

}  // namespace zg
