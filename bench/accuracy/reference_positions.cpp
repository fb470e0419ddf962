#include "reference_positions.h"

#include <erfa.h>
#include <erfam.h>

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

}  // namespace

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
