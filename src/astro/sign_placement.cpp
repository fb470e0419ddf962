#include "astro/sign_placement.h"

namespace zg {

void PlaceBodiesInSigns(Ephemeris& eph) {
  for (int sign = 1; sign <= SIGN_COUNT; ++sign) {
    const double lower = DEGREES_PER_SIGN * (sign - 1);
    const double upper = lower + DEGREES_PER_SIGN;
    int slot = 1;
    for (int b = MERCURY; b <= MOON; ++b) {
      Body& body = eph.bodies[b];
      if (lower <= body.geoLongitude && body.geoLongitude <= upper) {
        eph.chartSlots[sign][slot] = body.code;
        body.sign = static_cast<float>(sign);
        ++slot;
      }
    }
  }
}

}  // namespace zg
