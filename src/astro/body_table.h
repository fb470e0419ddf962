#pragma once
// The fixed names and chart codes of the ten bodies, in BodyIndex order: read
// from here wherever a body is named or drawn.
#include <array>
#include <string_view>

#include "astro/ephemeris.h"

namespace zg {

struct BodyLabel {
  std::string_view name;
  std::string_view code;  // two capital letters drawn into the star chart
};

// Indexed by BodyIndex; entry 0 is unused.
inline constexpr std::array<BodyLabel, BODY_COUNT + 1> BODY_TABLE = {{
    {"", ""},
    {"Mercury", "ME"},  // MERCURY
    {"Venus", "VE"},    // VENUS
    {"Mars", "MA"},     // MARS
    {"Jupiter", "JU"},  // JUPITER
    {"Saturn", "SA"},   // SATURN
    {"Uranus", "UR"},   // URANUS
    {"Neptune", "NE"},  // NEPTUNE
    {"Pluto", "PL"},    // PLUTO
    {"Sun", "SU"},      // SUN
    {"Moon", "MO"},     // MOON
}};

}  // namespace zg
