#pragma once
// Zodiac signs of the bodies and the star chart's sectors.
#include "astro/ephemeris.h"

namespace zg {

// Degrees of ecliptic longitude covered by one sign.
inline constexpr double DEGREES_PER_SIGN = 30.0;

// PlaceBodiesInSigns
//   Given:   geoLongitude (degrees, [0, 360]) of bodies 1..10; chartSlots empty.
//   Sets:    each body's sign, 1..12: sign s covers [30 (s - 1), 30 s], both ends
//            included, and a longitude on a boundary takes the higher sign (0 is
//            Aries, 360 is Pisces).  Fills chartSlots[s][1..] with the body table's
//            codes of the bodies that match sign s, in BodyIndex order, without gaps; a body on a
//            boundary stands in both sectors.
//   Reference: the program's own rule for a longitude on a boundary.
void PlaceBodiesInSigns(Ephemeris& eph);

}  // namespace zg
