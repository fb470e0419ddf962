#pragma once
// The Sun from its mean orbit, and the Earth seen from the Sun.
#include "astro/ephemeris.h"

namespace zg {

// EarthHelioLongitude
//   Given:   the Sun's geocentric longitude, degrees, [0, 360].
//   Returns: the Earth's heliocentric longitude, the opposite direction, degrees,
//            (0, 360]: a Sun at exactly 180 gives 360.
double EarthHelioLongitude(double sunLongitude);

// ComputeSun
//   Given:   eph.julianCenturies, T (about 0..1.01).
//   Sets:    sunMeanLongitude and sunMeanAnomaly (degrees, [0, 360)),
//            earthEccentricity, sunEquationOfCentre (degrees, below 2 in size),
//            sunLongitude (degrees, [0, 360]), sunTrueAnomaly (degrees, not
//            reduced), sunDistance (astronomical units, about 0.983..1.017),
//            sunDistanceFromEarth (the same rounded to single precision) and
//            earthHelioLongitude (degrees, (0, 360]).
//   Reference: Newcomb's Sun, Meeus, Astronomical Formulae for Calculators.
void ComputeSun(Ephemeris& eph);

}  // namespace zg
