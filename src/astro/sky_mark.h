#pragma once
// What a printout made from the true sky adds to each birth date, so that its
// pages say from which sky and for which instant they were made.
#include <string>

#include "astro/birth_data.h"
#include "astro/ephemeris.h"

namespace zg {

// " at 20:17 UT, true sky", " at 21:17 UT+01:00, true sky" (the clock time as
// given, with its offset), " at 00:00 UT, true sky" without a time; empty for the
// classic sky, whose pages stay as they always were.
std::string SkyMark(const BirthData& birth, SkyKind sky);

}  // namespace zg
