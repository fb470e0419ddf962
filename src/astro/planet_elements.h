#pragma once
// A planet's orbital elements at the date.
#include "astro/ephemeris.h"
#include "astro/perturbations.h"

namespace zg {

// ComputePlanetElements
//   Given:   planet, MERCURY..PLUTO; eph.julianDay and eph.julianCenturies (T);
//            the great inequality at T (read for Jupiter and Saturn only).
//   Sets in body: meanLongitude (degrees, [0, 360)), semiMajorAxis (astronomical
//            units), eccentricity, inclination and ascendingNode (degrees, not
//            reduced), meanAnomaly (degrees, [0, 360) for every date 1900..2000).
void ComputePlanetElements(BodyIndex planet, const Ephemeris& eph,
                           const GreatInequality& inequality, Body& body);

}  // namespace zg
