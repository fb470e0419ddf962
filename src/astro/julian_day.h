#pragma once
// The Julian day of the birth date and the time argument of the theory.
#include "astro/birth_data.h"
#include "astro/ephemeris.h"

namespace zg {

// Julian day of the theory's epoch, 1900 January 0.5.
inline constexpr double EPOCH_JULIAN_DAY = 2415020.0;
// Days in a Julian century, the unit of the time argument.
inline constexpr double DAYS_PER_JULIAN_CENTURY = 36525.0;

// ComputeJulianDay
//   Given:   birth.year 1900..2000, birth.month 1..12, birth.day 1..31 (whole values;
//            29 February of a common year is taken as 1 March).
//   Sets:    eph.julianDay, the Gregorian Julian day of 0 h UT (always ends in .5);
//            eph.julianCenturies, T in Julian centuries since 1900 January 0.5
//            (about 0 to 1.01).
//   Reference: the Gregorian Julian day, Meeus, Astronomical Formulae for Calculators.
void ComputeJulianDay(const BirthData& birth, Ephemeris& eph);

}  // namespace zg
