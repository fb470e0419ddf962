#pragma once
// The astronomy engine's entry point.
#include "astro/birth_data.h"
#include "astro/ephemeris.h"

namespace zg {

// ComputePositions
//   Given:   a validated birth date (year 1900..2000, month 1..12, day 1..limit).
//   Returns: the whole ephemeris for 0 h UT of that date: Julian day and T, the Sun,
//            the Moon, the eight planets' elements, heliocentric and geocentric
//            positions and distances, every body's sign and the chart slots.
//   Has no error path; the same date always gives the same bits.
//   Reference: the program's own order of the steps, each with its own reference.
Ephemeris ComputePositions(const BirthData& birth);

}  // namespace zg
