#pragma once
// Delta T, the difference TT - UT, over the years the program covers.

namespace zg {

// DeltaTSeconds
//   Given:   a year with its fraction, 1900.0 .. 2001.0 (outside, the polynomial of
//            the nearest span goes on).
//   Returns: TT - UT in seconds, from the polynomials that Espenak and Meeus fitted
//            to the observed values (about -3 s in 1900, 64 s in 2000).
double DeltaTSeconds(double year);

// TerrestrialTime
//   Given:   a Julian date in UT.
//   Returns: the same instant as a Julian date in TT, UT + DeltaTSeconds.
double TerrestrialTime(double julianDateUt);

}  // namespace zg
