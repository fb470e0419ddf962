#include "astro/sign_placement.h"

#include "astro/body_table.h"

namespace zg {

void PlaceBodiesInSigns(Ephemeris& eph) {
  // Each sign takes the bodies within its 30 degrees, both ends included, in body
  // order; a body on a boundary is in both sectors and keeps the higher sign.
  for (int sign = 1; sign <= SIGN_COUNT; ++sign) {
    const double lower = DEGREES_PER_SIGN * (sign - 1);
    const double upper = lower + DEGREES_PER_SIGN;
    int slot = 1;
    for (int b = MERCURY; b <= MOON; ++b) {
      Body& body = eph.bodies[b];
      if (lower <= body.geoLongitude && body.geoLongitude <= upper) {
        eph.chartSlots[sign][slot++] = BODY_TABLE[b].code;
        body.sign = static_cast<float>(sign);
      }
    }
  }
}

}  // namespace zg
