#pragma once
// The Moon from the largest periodic terms of the lunar theory.
#include "astro/ephemeris.h"

namespace zg {

// MoonPhaseAngle
//   Given:   the Sun's and the Moon's geocentric longitudes, degrees, [0, 360].
//   Returns: 180 - sun + moon, rounded to single precision and folded into
//            [0, 360]: 180 at new moon, 270 first quarter, 360 or 0 full moon.
//   Reference: the program's own convention, counted from the full moon.
float MoonPhaseAngle(double sunLongitude, double moonLongitude);

// ComputeMoon
//   Given:   eph.julianCenturies, T (about 0..1.01), and from the Sun step
//            sunLongitude (degrees, [0, 360]), sunTrueAnomaly (degrees) and
//            sunDistance (astronomical units).
//   Sets:    moonMeanLongitude, moonMeanAnomaly, moonElongation (degrees, [0, 360));
//            moonEccentricityFactor (single, about 0.9975..1);
//            moonArgumentOfLatitude (single, degrees, not reduced);
//            moonLongitude (degrees, [0, 360]); moonPhaseAngle (single, degrees,
//            [0, 360], 180 at new moon); moonParallax (single, radians, about
//            0.016); moonDistanceFromEarth (single, astronomical units, about
//            0.0024..0.0027); moonHelioDistance (astronomical units).
//   Reference: Brown's Moon, Meeus, Astronomical Formulae for Calculators.
void ComputeMoon(Ephemeris& eph);

}  // namespace zg
