#include "astro/positions.h"

#include <span>

#include "astro/geocentric.h"
#include "astro/heliocentric.h"
#include "astro/julian_day.h"
#include "astro/moon.h"
#include "astro/perturbations.h"
#include "astro/planet_elements.h"
#include "astro/sign_placement.h"
#include "astro/sun.h"

namespace zg {

Ephemeris ComputePositions(const BirthData& birth) {
  Ephemeris eph;
  ComputeJulianDay(birth, eph);
  ComputeSun(eph);
  ComputeMoon(eph);

  const GreatInequality inequality = ComputeGreatInequality(eph.julianCenturies);
  // The planets take each step in turn, so that Kepler's equation is solved for
  // all of them together (heliocentric.cpp says why); each planet's figures are
  // the same bits as when it is computed alone.
  for (int p = MERCURY; p <= PLUTO; ++p) {
    ComputePlanetElements(static_cast<BodyIndex>(p), eph, inequality, eph.bodies[p]);
  }
  const std::span<Body> planets(&eph.bodies[MERCURY], PLANET_COUNT);
  ComputeHeliocentric(planets);
  for (Body& planet : planets) ComputeGeocentric(eph, planet);

  eph.bodies[SUN].geoLongitude = eph.sunLongitude;
  eph.bodies[MOON].geoLongitude = eph.moonLongitude;
  PlaceBodiesInSigns(eph);
  return eph;
}

}  // namespace zg
