/*
 * Spells out the signs, indexed by number: Aries is 1 and Pisces 12.
 */
#include "astro/ephemeris.h"

namespace zg {

const std::array<const char*, SIGN_COUNT + 1> SIGN_NAMES = {
    "",      "Aries",   "Taurus",      "Gemini",    "Cancer",   "Leo",    "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces",
};

}  // namespace zg
