#include "reference_positions.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace zg {
namespace {

// eraPlan94's planet numbers in BodyIndex order; 3 would be the Earth-Moon
// barycentre, and 0 marks a body it does not cover.
constexpr std::array<int, BODY_COUNT + 1> PLAN94_NUMBER = {0, 1, 2, 4, 5, 6, 7, 8, 0, 0, 0};

// Days light takes for one astronomical unit.
constexpr double LIGHT_DAYS_PER_AU = ERFA_AULT / ERFA_DAYSEC;
// Two passes bring the light-time to well below a millisecond.
constexpr int LIGHT_TIME_PASSES = 2;

using Vector = std::array<double, 3>;

Vector Difference(const Vector& a, const Vector& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

void RequireInSpan(int status, const char* routine, double julianDateTt) {
  if (status != 0) {
    throw std::runtime_error(std::string(routine) + " has no valid result for Julian date " +
                             std::to_string(julianDateTt) + " (status " + std::to_string(status) +
                             ")");
  }
}

// The Earth's heliocentric position, au, ICRS axes.
Vector EarthFromSun(double julianDateTt) {
  double heliocentric[2][3];
  double barycentric[2][3];
  RequireInSpan(eraEpv00(julianDateTt, 0, heliocentric, barycentric), "eraEpv00", julianDateTt);
  return {heliocentric[0][0], heliocentric[0][1], heliocentric[0][2]};
}

Vector PlanetFromSun(int plan94Number, double julianDateTt) {
  double pv[2][3];
  RequireInSpan(eraPlan94(julianDateTt, 0, plan94Number, pv), "eraPlan94", julianDateTt);
  return {pv[0][0], pv[0][1], pv[0][2]};
}

// The planet seen from the Earth at the instant; with light-time, where the
// planet stood when its light left it.
Vector PlanetFromEarth(int plan94Number, const Vector& earth, double julianDateTt,
                       LightTime lightTime) {
  Vector seen = Difference(PlanetFromSun(plan94Number, julianDateTt), earth);
  if (lightTime == LightTime::CORRECTED) {
    for (int pass = 0; pass < LIGHT_TIME_PASSES; ++pass) {
      const double delay = eraPm(seen.data()) * LIGHT_DAYS_PER_AU;
      seen = Difference(PlanetFromSun(plan94Number, julianDateTt - delay), earth);
    }
  }
  return seen;
}

Vector MoonFromEarth(double julianDateTt) {
  double pv[2][3];
  eraMoon98(julianDateTt, 0, pv);
  return {pv[0][0], pv[0][1], pv[0][2]};
}

// Longitude in degrees [0, 360) on the mean ecliptic and equinox of date, of a
// direction given on the ICRS axes.
double EclipticLongitude(double (&toEcliptic)[3][3], Vector direction) {
  double rotated[3];
  eraRxp(toEcliptic, direction.data(), rotated);
  double longitude = 0;
  double latitude = 0;
  eraC2s(rotated, &longitude, &latitude);
  return eraAnp(longitude) * ERFA_DR2D;
}

// The Earth's barycentric velocity in units of the speed of light, and its
// distance from the Sun, au: what aberration needs.
struct Observer {
  Vector velocity;
  double sunDistance;
};

Observer EarthObserver(double julianDateTt) {
  double heliocentric[2][3];
  double barycentric[2][3];
  RequireInSpan(eraEpv00(julianDateTt, 0, heliocentric, barycentric), "eraEpv00", julianDateTt);
  const double toLight = LIGHT_DAYS_PER_AU;
  return {{barycentric[1][0] * toLight, barycentric[1][1] * toLight, barycentric[1][2] * toLight},
          eraPm(heliocentric[0])};
}

// The direction after the annual aberration (eraAb takes and gives unit vectors).
Vector Aberrated(const Vector& direction, const Observer& observer) {
  Vector given = direction;
  double natural[3];
  double length = 0;
  eraPn(given.data(), &length, natural);
  Vector velocity = observer.velocity;
  const double bm1 = std::sqrt(1 - eraPm(velocity.data()) * eraPm(velocity.data()));
  Vector proper{};
  eraAb(natural, velocity.data(), observer.sunDistance, bm1, proper.data());
  return proper;
}

// The Moon where its light left it: about 1.3 seconds earlier.
Vector MoonSeen(double julianDateTt) {
  Vector seen = MoonFromEarth(julianDateTt);
  for (int pass = 0; pass < LIGHT_TIME_PASSES; ++pass) {
    seen = MoonFromEarth(julianDateTt - eraPm(seen.data()) * LIGHT_DAYS_PER_AU);
  }
  return seen;
}

}  // namespace

ReferenceSky ApparentReferenceSkyAt(double julianDateTt) {
  double toEcliptic[3][3];
  eraEcm06(julianDateTt, 0, toEcliptic);
  double nutationInLongitude = 0;
  double nutationInObliquity = 0;
  eraNut06a(julianDateTt, 0, &nutationInLongitude, &nutationInObliquity);
  const double nutation = nutationInLongitude * ERFA_DR2D;
  const Vector earth = EarthFromSun(julianDateTt);
  const Observer observer = EarthObserver(julianDateTt);
  auto trueLongitude = [&](const Vector& direction) {
    return eraAnp((EclipticLongitude(toEcliptic, direction) + nutation) / ERFA_DR2D) * ERFA_DR2D;
  };

  ReferenceSky sky;
  sky.longitude[SUN] = trueLongitude(Aberrated(Difference({0, 0, 0}, earth), observer));
  sky.longitude[MOON] = trueLongitude(MoonSeen(julianDateTt));
  for (int body = MERCURY; body <= PLUTO; ++body) {
    if (PLAN94_NUMBER[body] == 0) continue;
    const Vector seen =
        PlanetFromEarth(PLAN94_NUMBER[body], earth, julianDateTt, LightTime::CORRECTED);
    sky.longitude[body] = trueLongitude(Aberrated(seen, observer));
  }
  return sky;
}

bool HasReference(BodyIndex body) {
  return body == SUN || body == MOON || PLAN94_NUMBER[body] != 0;
}

ReferenceSky ReferenceSkyAt(double julianDateTt, LightTime lightTime) {
  double toEcliptic[3][3];
  eraEcm06(julianDateTt, 0, toEcliptic);
  const Vector earth = EarthFromSun(julianDateTt);

  ReferenceSky sky;
  sky.longitude[SUN] = EclipticLongitude(toEcliptic, Difference({0, 0, 0}, earth));
  sky.longitude[MOON] = EclipticLongitude(toEcliptic, MoonFromEarth(julianDateTt));
  for (int body = MERCURY; body <= PLUTO; ++body) {
    if (PLAN94_NUMBER[body] == 0) continue;
    sky.longitude[body] = EclipticLongitude(
        toEcliptic, PlanetFromEarth(PLAN94_NUMBER[body], earth, julianDateTt, lightTime));
  }
  return sky;
}

}  // namespace zg
