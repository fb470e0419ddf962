#include "sky/swiss_ephemeris.h"

#include <swephexp.h>

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace zg {
namespace {

static_assert(SEFLG_MOSEPH == 4, "the analytical flag kept in the header must be the library's");

constexpr double DEGREES_PER_RADIAN = 180.0 / std::numbers::pi;
constexpr double FULL_TURN = 360.0;
// J2000.0, a date inside every file's span, for finding out whether the files are there.
constexpr double PROBE_JULIAN_DAY = 2451545.0;

// The library's body numbers in the program's order, entry 0 unused; Mercury ..
// Pluto, the Sun and the Moon.
constexpr std::array<int, ZG_SKY_ENTRIES> LIBRARY_BODY = {
    -1,        SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN,
    SE_URANUS, SE_NEPTUNE, SE_PLUTO, SE_SUN,  SE_MOON,
};
constexpr int SUN_ENTRY = 9;

// The parts of a position the library returns in its six numbers.
enum Coordinate { LONGITUDE = 0, DISTANCE = 2, X = 0, Y = 1, Z = 2, VX = 3, VY = 4, VZ = 5 };
// dret[1] of swe_get_orbital_elements.
constexpr int ECCENTRICITY = 1;
// swe_get_orbital_elements fills up to 50 numbers.
constexpr int ELEMENT_COUNT = 50;

using Position = std::array<double, 6>;

[[noreturn]] void Fail(const char* what, const char (&message)[AS_MAXCH]) {
  throw std::runtime_error(std::string("the Swiss Ephemeris cannot compute ") + what + ": " +
                           message);
}

// One call of swe_calc_ut; returns the flags the library actually used.
int Calculate(double julianDayUt, int body, int flags, Position& position) {
  char message[AS_MAXCH] = "";
  const int used = swe_calc_ut(julianDayUt, body, flags, position.data(), message);
  if (used < 0) Fail("a position", message);
  return used;
}

double Reduced(double degrees) {
  const double reduced = std::fmod(degrees, FULL_TURN);
  return reduced < 0 ? reduced + FULL_TURN : reduced;
}

// The heliocentric longitude and distance, and the osculating orbit's
// inclination and ascending node on the ecliptic of date, from the library's
// geometric position and velocity: the plane the two span.  The Moon's orbit is
// about the Earth, so its plane comes from its geocentric state.
void Orbit(double julianDayUt, int body, int flags, ZgBodyFigures& figures) {
  const int state = flags | SEFLG_TRUEPOS | SEFLG_XYZ | SEFLG_SPEED;
  Position position{};
  Calculate(julianDayUt, body, state | SEFLG_HELCTR, position);
  figures.helioLongitude = Reduced(std::atan2(position[Y], position[X]) * DEGREES_PER_RADIAN);
  figures.helioDistance = std::hypot(position[X], position[Y], position[Z]);
  if (body == SE_MOON) Calculate(julianDayUt, body, state, position);
  const double hx = position[Y] * position[VZ] - position[Z] * position[VY];
  const double hy = position[Z] * position[VX] - position[X] * position[VZ];
  const double hz = position[X] * position[VY] - position[Y] * position[VX];
  figures.inclination = std::atan2(std::hypot(hx, hy), hz) * DEGREES_PER_RADIAN;
  figures.ascendingNode = Reduced(std::atan2(hx, -hy) * DEGREES_PER_RADIAN);
}

double Eccentricity(double julianDayTt, int body, int flags) {
  std::array<double, ELEMENT_COUNT> elements{};
  char message[AS_MAXCH] = "";
  if (swe_get_orbital_elements(julianDayTt, body, flags, elements.data(), message) < 0) {
    Fail("an orbit", message);
  }
  return elements[ECCENTRICITY];
}

}  // namespace

SwissEphemeris::SwissEphemeris(const std::string& ephemerisPath) : flags_(SEFLG_SWIEPH) {
  swe_set_ephe_path(ephemerisPath.c_str());
  // The library falls back to its analytical theory on its own, body by body,
  // when a file is missing: the planets' and the Moon's files are both tried.
  for (int body : {SE_SUN, SE_MOON, SE_PLUTO}) {
    Position position{};
    if ((Calculate(PROBE_JULIAN_DAY, body, SEFLG_SWIEPH, position) & SEFLG_SWIEPH) == 0) {
      flags_ = SEFLG_MOSEPH;
    }
  }
}

ZgSkyFigures SwissEphemeris::FiguresAt(double julianDayUt) const {
  char message[AS_MAXCH] = "";
  const double julianDayTt = julianDayUt + swe_deltat_ex(julianDayUt, flags_, message);
  ZgSkyFigures sky{};
  for (int entry = 1; entry < ZG_SKY_ENTRIES; ++entry) {
    const int body = LIBRARY_BODY[entry];
    ZgBodyFigures& figures = sky.bodies[entry];
    Position position{};
    Calculate(julianDayUt, body, flags_, position);
    figures.geoLongitude = position[LONGITUDE];
    figures.geoDistance = position[DISTANCE];
    if (entry == SUN_ENTRY) {
      // The Sun's row shows the Earth's orbit, in the plane that defines the ecliptic.
      figures.eccentricity = Eccentricity(julianDayTt, SE_EARTH, flags_);
      continue;
    }
    Orbit(julianDayUt, body, flags_, figures);
    figures.eccentricity = Eccentricity(julianDayTt, body, flags_);
  }
  return sky;
}

std::array<double, ZG_SKY_ENTRIES> SwissEphemeris::GeometricLongitudesAt(double julianDayUt) const {
  std::array<double, ZG_SKY_ENTRIES> longitudes{};
  for (int entry = 1; entry < ZG_SKY_ENTRIES; ++entry) {
    Position position{};
    Calculate(julianDayUt, LIBRARY_BODY[entry], flags_ | SEFLG_TRUEPOS | SEFLG_NONUT, position);
    longitudes[entry] = position[LONGITUDE];
  }
  return longitudes;
}

std::string SwissEphemeris::Version() {
  char version[AS_MAXCH] = "";
  return swe_version(version);
}

}  // namespace zg
