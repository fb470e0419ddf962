#pragma once
// The headings that the printed and the screen reading share.
#include <string>

#include "astro/ephemeris.h"

namespace zg {

// The interpretation text of the body in the sign it was placed in.
std::string_view PlacedBodyText(const Ephemeris& ephemeris, int body);

// The name of the sign the body was placed in.
std::string_view PlacedSignName(const Ephemeris& ephemeris, int body);

// "Your Sun Sign is Leo", "Your Moon Sign is Pisces".
std::string SunSignHeading(const Ephemeris& ephemeris);
std::string MoonSignHeading(const Ephemeris& ephemeris);

// "The Planet Mars was in the Constellation Virgo".
std::string PlanetHeading(const Ephemeris& ephemeris, int planet);

inline constexpr std::string_view READING_TITLE = "ASTROLOGICAL READING FOR ";

}  // namespace zg
