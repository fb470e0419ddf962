#pragma once
// The birth date and the name of the person, each confirmed by the user.
#include "devices/devices.h"
#include "session/horoscope.h"

namespace zg {

// Asks year, month and day until the user confirms them; fills the date fields.
void EnterBirthDate(Devices& devices, BirthData& birth);

// Asks the name under the date line until the user confirms it; stores it in
// upper case.
void EnterPersonName(Devices& devices, BirthData& birth);

}  // namespace zg
