#pragma once
// A planet seen from the Earth: its longitude and its distance.
#include "astro/ephemeris.h"

namespace zg {

// ComputeGeocentric (run right after the planet's heliocentric step)
//   Given:   eph.sunLongitude (degrees, [0, 360]), eph.sunDistance (astronomical
//            units) and eph.earthHelioLongitude (degrees); in planet:
//            helioDistance, helioLongitude (degrees) and helioLatitude (radians).
//   Sets:    planet.geoLongitude, degrees, [0, 360]; planet.geoDistance, single
//            precision, astronomical units.
//   Reference: the program's own: geometric, with no light time, aberration or nutation.
void ComputeGeocentric(const Ephemeris& eph, Body& planet);

}  // namespace zg
