#pragma once
// The Moon's mean orbit as the data page shows it: fixed eccentricity and
// inclination, and the ascending node regressing with time.  The engine's Moon
// works from the periodic terms instead and needs none of them.

namespace zg {

// Mean eccentricity and inclination to the ecliptic (degrees) of the Moon's orbit.
// Reference: the usual rounded mean values, of no one theory.
inline constexpr double MOON_ECCENTRICITY = 0.0549;
inline constexpr double MOON_INCLINATION = 5.14533;

// MoonNodeLongitude
//   Given:   julianCenturies, T in Julian centuries from 1900 January 0.5.
//   Returns: the mean longitude of the Moon's ascending node in degrees, in
//            [0, 360): 259.183275 - 1934.142 T + 0.002078 T^2, reduced.
//   Reference: the mean node of Brown's Moon, Meeus, Astronomical Formulae for Calculators.
double MoonNodeLongitude(double julianCenturies);

}  // namespace zg
