/*
 * Copies the fixed labels from the constant table by BodyIndex, leaving entry 0 untouched.
 */
#include "astro/body_table.h"

namespace zg {

void SetBodyNames(Ephemeris& eph) {
  for (int b = MERCURY; b <= MOON; ++b) eph.bodies[b].name = BODY_TABLE[b].name;
}

void SetBodyCodes(Ephemeris& eph) {
  for (int b = MERCURY; b <= MOON; ++b) eph.bodies[b].code = BODY_TABLE[b].code;
}

}  // namespace zg
