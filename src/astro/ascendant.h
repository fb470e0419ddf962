#pragma once
// The ascendant, the point of the ecliptic rising in the east, at 0:00 of the
// birth day for a place at latitude 40 degrees north.

namespace zg {

// AscendantAngle
//   Given:   the Sun's geocentric longitude, degrees, [0, 360].
//   Returns: the ecliptic longitude of the ascendant at 0:00, single precision,
//            degrees, [0, 360): the Sun's longitude less 90, plus
//            23.45 sin 40 sin(sun) for the tilt of the ecliptic seen from
//            latitude 40; a negative value takes one turn.
//   Reference: the program's own approximation, not the spherical formula.
float AscendantAngle(double sunLongitude);

}  // namespace zg
