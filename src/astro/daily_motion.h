#pragma once
// How fast each body moves along the ecliptic, and whether it moves backwards
// (retrograde) as seen from the Earth.
#include "astro/birth_data.h"
#include "astro/ephemeris.h"

namespace zg {

// LongitudeStep
//   Given:   two longitudes in degrees, [0, 360], of one body a time apart.
//   Returns: the step from the first to the second the short way round, in
//            (-180, 180]: 359 to 1 is +2, 1 to 359 is -2.
double LongitudeStep(double from, double to);

// AddClassicDailyMotion
//   Given:   the birth date and its ephemeris from the classic theory.
//   Sets:    each body's dailyMotion, degrees a day: half the step of the
//            engine's longitudes from the day before to the day after (at 0 h
//            UT), the motion at the instant to about the square of a day.
//   Reference: the classic theory itself, run twice more; no other source.
void AddClassicDailyMotion(const BirthData& birth, Ephemeris& eph);

// Whether a body moves against the order of the signs.
inline bool IsRetrograde(const Body& body) { return body.dailyMotion < 0; }

}  // namespace zg
