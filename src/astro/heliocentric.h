#pragma once
// Kepler's equation and a planet's place in its orbit, seen from the Sun.
#include "astro/ephemeris.h"

namespace zg {

// Fixed number of Kepler iterations; there is no convergence test.
inline constexpr int KEPLER_ITERATIONS = 6;

// SolveKepler
//   Given:   meanAnomaly M (degrees, [0, 360)) and eccentricity e (0..0.26).
//   Returns: the eccentric anomaly E in degrees, not reduced, after exactly
//            KEPLER_ITERATIONS steps of E = M + e * DEGREES_PER_RADIAN * sin E
//            starting from E = M.
//   Reference: the textbook iteration of Kepler's equation; the fixed count is the program's.
double SolveKepler(double meanAnomaly, double eccentricity);

// ComputeHeliocentric
//   Given in planet: meanLongitude, semiMajorAxis, eccentricity, inclination,
//            ascendingNode and meanAnomaly (the planet's elements at the date).
//   Sets in planet: eccentricAnomaly (degrees, not reduced), trueAnomaly (degrees,
//            [0, 360)), helioDistance (astronomical units), argumentOfLatitude
//            (degrees, not reduced), helioLongitude (degrees, [0, 360]) and
//            helioLatitude (radians, within the inclination).
//   Reference: the textbook formulae of elliptic motion.
void ComputeHeliocentric(Body& planet);

}  // namespace zg
