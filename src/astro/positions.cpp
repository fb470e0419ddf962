#include "astro/positions.h"

#include "astro/geocentric.h"
#include "astro/heliocentric.h"
#include "astro/julian_day.h"
#include "astro/moon.h"
#include "astro/moon_orbit.h"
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
  // Each planet in turn: its elements at the date, its place in its orbit, its
  // place seen from the Earth.
  for (int p = MERCURY; p <= PLUTO; ++p) {
    Body& planet = eph.bodies[p];
    ComputePlanetElements(static_cast<BodyIndex>(p), eph, inequality, planet);
    ComputeHeliocentric(planet);
    ComputeGeocentric(eph, planet);
  }

  eph.bodies[SUN].geoLongitude = eph.sunLongitude;
  eph.bodies[MOON].geoLongitude = eph.moonLongitude;
  eph.moonEccentricity = MOON_ECCENTRICITY;
  eph.moonInclination = MOON_INCLINATION;
  eph.moonNodeLongitude = MoonNodeLongitude(eph.julianCenturies);
  PlaceBodiesInSigns(eph);
  return eph;
}

}  // namespace zg
