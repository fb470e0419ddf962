#pragma once
// The fixed sentences of the reading: one text for each body in each sign, and one
// short text for each ascendant sign.  The long texts are laid out for 80-column
// lines: a run of blanks fills a line up to its 80th character so that the
// automatic line break falls between two words.
#include <array>
#include <string_view>

#include "astro/ephemeris.h"

namespace zg {

// BODY_SIGN_TEXTS[body][sign]: body 1..10 in BodyIndex order, sign 1..12; body 0
// and sign 0 hold the empty text.
extern const std::array<std::array<std::string_view, SIGN_COUNT + 1>, BODY_COUNT + 1>
    BODY_SIGN_TEXTS;

// ASCENDANT_TEXTS[sign]: sign 1..12; entry 0 is empty.
extern const std::array<std::string_view, SIGN_COUNT + 1> ASCENDANT_TEXTS;

}  // namespace zg
