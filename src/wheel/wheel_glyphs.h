#pragma once
// The symbols the wheel draws for the signs and the bodies, as Unicode text
// that Debian's default font (DejaVu Sans) holds, and their colours.
#include <array>
#include <string_view>

#include "astro/ephemeris.h"
#include "astro/major_aspects.h"
#include "wheel/wheel_shapes.h"

namespace zg {

// By sign number, 1 Aries (U+2648) .. 12 Pisces (U+2653); entry 0 unused.
inline constexpr std::array<std::string_view, SIGN_COUNT + 1> SIGN_GLYPHS = {
    "",       "\u2648", "\u2649", "\u264a", "\u264b", "\u264c", "\u264d",
    "\u264e", "\u264f", "\u2650", "\u2651", "\u2652", "\u2653",
};

// By BodyIndex: Mercury .. Pluto (U+263F, U+2640, U+2642 .. U+2647), the Sun
// (U+2609) and the Moon (U+263D); entry 0 unused.
inline constexpr std::array<std::string_view, BODY_COUNT + 1> BODY_GLYPHS = {
    "",       "\u263f", "\u2640", "\u2642", "\u2643", "\u2644",
    "\u2645", "\u2646", "\u2647", "\u2609", "\u263d",
};

// The signs by element, as charts colour them: fire, earth, air, water, in turn
// from Aries.
inline constexpr std::array<Colour, 4> ELEMENT_COLOURS = {{
    {0.80, 0.15, 0.10},  // fire
    {0.20, 0.50, 0.15},  // earth
    {0.75, 0.55, 0.00},  // air
    {0.10, 0.35, 0.75},  // water
}};

// One colour for each kind of aspect, in AspectKind order.
inline constexpr std::array<Colour, 5> ASPECT_COLOURS = {{
    {0.55, 0.45, 0.00},  // conjunction
    {0.10, 0.45, 0.85},  // sextile
    {0.85, 0.10, 0.10},  // square
    {0.10, 0.60, 0.20},  // trine
    {0.60, 0.10, 0.60},  // opposition
}};

inline constexpr Colour INK = {0.10, 0.10, 0.18};
inline constexpr Colour FAINT_INK = {0.55, 0.55, 0.60};

}  // namespace zg
