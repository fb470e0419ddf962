#include "astro/sign_placement.h"

#include <array>

#include "astro/body_table.h"

namespace zg {
namespace {
constexpr double FULL_CIRCLE = DEGREES_PER_SIGN * SIGN_COUNT;

double LowerBound(int sign) { return DEGREES_PER_SIGN * (sign - 1); }

// The highest sign whose sector [30 (s - 1), 30 s] holds the longitude, which must
// lie in [0, 360]: the quotient's guess, moved to the sector the bounds themselves
// say, since a quotient rounded up at a boundary would guess one sign too high.
int HighestSignOf(double longitude) {
  int sign = static_cast<int>(longitude / DEGREES_PER_SIGN) + 1;
  if (sign > SIGN_COUNT) sign = SIGN_COUNT;
  while (sign > 1 && longitude < LowerBound(sign)) --sign;
  while (sign < SIGN_COUNT && longitude > LowerBound(sign + 1)) ++sign;
  return sign;
}
}  // namespace

void PlaceBodiesInSigns(Ephemeris& eph) {
  // Each sign takes the bodies within its 30 degrees, both ends included, in body
  // order; a body on a boundary is in both sectors and keeps the higher sign.
  std::array<int, SIGN_COUNT + 1> filled{};
  const auto place = [&](int sign, int b) {
    eph.chartSlots[sign][++filled[sign]] = BODY_TABLE[b].code;
  };
  for (int b = MERCURY; b <= MOON; ++b) {
    Body& body = eph.bodies[b];
    const double longitude = body.geoLongitude;
    if (!(longitude >= 0 && longitude <= FULL_CIRCLE)) continue;  // in no sector
    const int sign = HighestSignOf(longitude);
    if (sign > 1 && longitude == LowerBound(sign)) place(sign - 1, b);
    place(sign, b);
    body.sign = static_cast<float>(sign);
  }
}

}  // namespace zg
