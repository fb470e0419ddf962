#pragma once
// The `aspects` report: each pair of bodies in a major aspect, with its orb,
// whether it is applying or separating, and the orb the pair was allowed; CSV
// (a header line, then a line per aspect) or JSON Lines (an object per
// horoscope, with the table of orbs used).
#include <string>
#include <string_view>

#include "session/horoscope.h"

namespace zg {

// The ephemeris must have its daily motions.
std::string AspectsCsvHeader();
std::string AspectsCsvRows(const Horoscope& horoscope, std::string_view sky);
std::string AspectsJsonLine(const Horoscope& horoscope, std::string_view sky);

}  // namespace zg
