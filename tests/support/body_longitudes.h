#pragma once
// An ephemeris made for a test from the longitudes of its bodies alone.
#include <array>

#include "astro/ephemeris.h"

namespace zg::testing {

// An ephemeris whose bodies (index 1..10) have the given geocentric longitudes.
inline Ephemeris EphemerisAt(const std::array<double, BODY_COUNT + 1>& longitudes) {
  Ephemeris ephemeris;
  for (int b = 1; b <= BODY_COUNT; ++b) {
    ephemeris.bodies[b].geoLongitude = longitudes[b];
  }
  return ephemeris;
}

}  // namespace zg::testing
