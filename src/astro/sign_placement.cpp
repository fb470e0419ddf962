#include "astro/sign_placement.h"

#include <array>

namespace zg {
namespace {

constexpr double LONGITUDE_LIMIT = SIGN_COUNT * DEGREES_PER_SIGN;

// SIGN_LOWER_BOUND[s] = 30 (s - 1) for sign s; entry 0 is unused.  Read from a
// table because converting the sign number on every comparison chained each
// comparison to the one before it.
constexpr std::array<double, SIGN_COUNT + 1> SIGN_LOWER_BOUND = [] {
  std::array<double, SIGN_COUNT + 1> bounds{};
  for (int s = 1; s <= SIGN_COUNT; ++s) bounds[s] = DEGREES_PER_SIGN * (s - 1);
  return bounds;
}();

// The highest sign whose lower bound does not exceed the longitude, for a
// longitude in [0, 360]; counted without branches.
int HighestSign(double longitude) {
  int sign = 1;
  for (int s = 2; s <= SIGN_COUNT; ++s) sign += static_cast<int>(SIGN_LOWER_BOUND[s] <= longitude);
  return sign;
}

void PutInSector(Ephemeris& eph, int sign, std::string_view code, int& nextSlot) {
  eph.chartSlots[sign][nextSlot++] = code;
}

}  // namespace

void PlaceBodiesInSigns(Ephemeris& eph) {
  // Bodies are taken in BodyIndex order, so each sector's codes stand in body
  // order.  Sign s covers [30 (s - 1), 30 s] with both ends: a longitude on a
  // boundary also stands in the sector below, and keeps the higher sign.
  int nextSlot[SIGN_COUNT + 1];
  for (int& slot : nextSlot) slot = 1;
  for (int b = MERCURY; b <= MOON; ++b) {
    Body& body = eph.bodies[b];
    const double longitude = body.geoLongitude;
    if (!(longitude >= 0 && longitude <= LONGITUDE_LIMIT)) continue;
    const int sign = HighestSign(longitude);
    const int below = sign - 1;
    if (below >= 1 && longitude == SIGN_LOWER_BOUND[sign]) {
      PutInSector(eph, below, body.code, nextSlot[below]);
    }
    PutInSector(eph, sign, body.code, nextSlot[sign]);
    body.sign = static_cast<float>(sign);
  }
}

}  // namespace zg
