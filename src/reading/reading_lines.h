#pragma once
// The headings that the printed and the screen reading share.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "astro/ephemeris.h"

namespace zg {

// The interpretation text of the body in the sign it was placed in.
std::string_view PlacedBodyText(const Ephemeris& ephemeris, int body);

// The name of the sign the body was placed in.
std::string_view PlacedSignName(const Ephemeris& ephemeris, int body);

// A heading as the pieces it is made of, which the printed reading writes without
// putting them together first.
constexpr std::size_t MOST_HEADING_PIECES = 4;
struct HeadingPieces {
  std::array<std::string_view, MOST_HEADING_PIECES> pieces{};
  std::size_t count = 0;
  operator std::span<const std::string_view>() const {  // NOLINT(google-explicit-constructor)
    return {pieces.data(), count};
  }
  std::string Joined() const;
};

// "Your Sun Sign is Leo", "Your Moon Sign is Pisces".
HeadingPieces SunSignHeadingPieces(const Ephemeris& ephemeris);
HeadingPieces MoonSignHeadingPieces(const Ephemeris& ephemeris);
std::string SunSignHeading(const Ephemeris& ephemeris);
std::string MoonSignHeading(const Ephemeris& ephemeris);

// "The Planet Mars was in the Constellation Virgo".
HeadingPieces PlanetHeadingPieces(const Ephemeris& ephemeris, int planet);
std::string PlanetHeading(const Ephemeris& ephemeris, int planet);

inline constexpr std::string_view READING_TITLE = "ASTROLOGICAL READING FOR ";

}  // namespace zg
