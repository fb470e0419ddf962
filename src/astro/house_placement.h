#pragma once
// Which house a point of the ecliptic is in, and the names of the house systems.
#include <string_view>

#include "astro/ephemeris.h"

namespace zg {

// The house (1 to 12) a longitude lies in: the one whose cusp it has passed
// last going forward on the ecliptic, the cusp itself counting to its house.
int HouseOf(const Houses& houses, double longitude);

// The name of a house system by the library's letter ("Placidus" for 'P');
// "unnamed" for one the program does not offer.
std::string_view HouseSystemName(char system);

}  // namespace zg
