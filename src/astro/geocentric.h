#pragma once
// A planet seen from the Earth: its longitude and its distance.
#include "astro/ephemeris.h"

namespace zg {

// ComputeGeocentric (longitude step, run right after the planet's heliocentric step)
//   Given:   eph.sunLongitude (degrees, [0, 360]) and eph.sunDistance (astronomical
//            units); in planet: helioDistance, helioLongitude (degrees) and
//            helioLatitude (radians).
//   Sets:    planet.geoLongitude, degrees, [0, 360].
void ComputeGeocentric(const Ephemeris& eph, Body& planet);

// ComputeGeocentricDistances (distance step, run once every planet has its
//            heliocentric data)
//   Given:   eph.sunDistance, eph.earthHelioLongitude and the heliocentric data of
//            bodies MERCURY..PLUTO.
//   Sets:    geoDistance of bodies MERCURY..PLUTO, single precision, astronomical
//            units.
void ComputeGeocentricDistances(Ephemeris& eph);

}  // namespace zg
