#include "sky/swiss_ephemeris.h"

#include <swephexp.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <stdexcept>
#include <string_view>

namespace zg {
namespace {

static_assert(SEFLG_MOSEPH == 4, "the analytical flag kept in the header must be the library's");

constexpr double DEGREES_PER_RADIAN = 180.0 / std::numbers::pi;
constexpr double FULL_TURN = 360.0;
// J2000.0, a date inside every file's span, for finding out whether the files are there.
constexpr double PROBE_JULIAN_DAY = 2451545.0;
// swe_get_current_file_data's numbers of the planets' file and the Moon's.
constexpr int PLANETS_FILE = 0;
constexpr int MOON_FILE = 1;

// The library's body numbers in the program's order, entry 0 unused; Mercury ..
// Pluto, the Sun and the Moon.
constexpr std::array<int, ZG_SKY_ENTRIES> LIBRARY_BODY = {
    -1,        SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN,
    SE_URANUS, SE_NEPTUNE, SE_PLUTO, SE_SUN,  SE_MOON,
};
constexpr int SUN_ENTRY = 9;
// The flags that name an ephemeris, as the library's own code masks them.
constexpr int EPHEMERIS_FLAGS = SEFLG_JPLEPH | SEFLG_SWIEPH | SEFLG_MOSEPH;

// The parts of a position the library returns in its six numbers.
enum Coordinate {
  LONGITUDE = 0,
  DISTANCE = 2,
  LONGITUDE_SPEED = 3,
  X = 0,
  Y = 1,
  Z = 2,
  VX = 3,
  VY = 4,
  VZ = 5
};
// dret[1] of swe_get_orbital_elements.
constexpr int ECCENTRICITY = 1;
// swe_get_orbital_elements fills up to 50 numbers.
constexpr int ELEMENT_COUNT = 50;

using Position = std::array<double, 6>;

// Room for the cusps of the largest system (36 Gauquelin sectors and entry 0)
// and for the library's ten angles.
constexpr int HOUSE_CUSP_ROOM = 37;
constexpr int ANGLE_ROOM = 10;
// The house system the library draws where the one asked for fails.
constexpr int FALL_BACK_SYSTEM = 'O';
constexpr int GAUQUELIN_SECTORS = 'G';

[[noreturn]] void Fail(const char* what, const char (&message)[AS_MAXCH]) {
  throw std::runtime_error(std::string("the Swiss Ephemeris cannot compute ") + what + ": " +
                           message);
}

// One call of swe_calc on Terrestrial Time; returns the flags the library
// actually used.
int Calculate(double julianDayTt, int body, int flags, Position& position) {
  char message[AS_MAXCH] = "";
  const int used = swe_calc(julianDayTt, body, flags, position.data(), message);
  if (used < 0) Fail("a position", message);
  return used;
}

// The same from Universal Time, as the accuracy tool and the file probe ask.
int CalculateUt(double julianDayUt, int body, int flags, Position& position) {
  char message[AS_MAXCH] = "";
  const int used = swe_calc_ut(julianDayUt, body, flags, position.data(), message);
  if (used < 0) Fail("a position", message);
  return used;
}

double Reduced(double degrees) {
  const double reduced = std::fmod(degrees, FULL_TURN);
  return reduced < 0 ? reduced + FULL_TURN : reduced;
}

// The Terrestrial Time of an instant in UT for the ephemeris the flags name.
double TerrestrialTime(double julianDayUt, int flags) {
  char message[AS_MAXCH] = "";
  return julianDayUt + swe_deltat_ex(julianDayUt, flags, message);
}

// One call of swe_calc at the instant's Terrestrial Time, as swe_calc_ut would
// make it: a body the library has to take from another ephemeris than the one
// asked for is computed again at that ephemeris's Terrestrial Time.
void CalculateAtInstant(double julianDayUt, double julianDayTt, int body, int flags,
                        Position& position) {
  const int used = Calculate(julianDayTt, body, flags, position);
  if ((used & EPHEMERIS_FLAGS) == (flags & EPHEMERIS_FLAGS)) return;
  Calculate(TerrestrialTime(julianDayUt, used), body, flags, position);
}

// The geometric heliocentric longitude and distance.
void Heliocentric(const Position& position, ZgBodyFigures& figures) {
  figures.helioLongitude = Reduced(std::atan2(position[Y], position[X]) * DEGREES_PER_RADIAN);
  figures.helioDistance = std::hypot(position[X], position[Y], position[Z]);
}

// The osculating orbit's inclination and ascending node on the ecliptic of
// date, from a geometric position and velocity: the plane the two span.
void OrbitPlane(const Position& position, ZgBodyFigures& figures) {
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

// The library keeps its state, the path of its files among it, per thread, so
// each thread sets the path of the ephemeris made last before it computes.
std::atomic<std::uint64_t> lastMade{0};
thread_local std::uint64_t pathSetFor = 0;

// The name of a file the library has open, without its folder; empty when it
// did not find the file (it still names the file it looked for, with no data).
std::string OpenedFile(int fileNumber) {
  double start = 0;
  double end = 0;
  int ephemerisNumber = 0;
  const char* path = swe_get_current_file_data(fileNumber, &start, &end, &ephemerisNumber);
  if (path == nullptr || ephemerisNumber == 0 || !(end > start)) return {};
  const std::string_view name(path);
  return std::string(name.substr(name.find_last_of('/') + 1));
}

// The path as the library takes it, or a failure that says why it would not.
const std::string& TakenPath(const std::string& ephemerisPath) {
  if (ephemerisPath.size() > SwissEphemeris::LONGEST_PATH) {
    throw std::runtime_error("a folder list of " + std::to_string(ephemerisPath.size()) +
                             " bytes, longer than the " +
                             std::to_string(SwissEphemeris::LONGEST_PATH) +
                             " the Swiss Ephemeris takes (it would read its own folders "
                             "instead); name fewer or shorter folders");
  }
  return ephemerisPath;
}

}  // namespace

SwissEphemeris::SwissEphemeris(const std::string& ephemerisPath)
    : ephemerisPath_(TakenPath(ephemerisPath)), generation_(++lastMade), flags_(SEFLG_SWIEPH) {
  UseOnThisThread();
  // The library falls back to its analytical theory on its own, body by body,
  // when a file is missing, and still says it used its files: which files it
  // opened for the Sun and the Moon tells.
  for (int body : {SE_SUN, SE_MOON}) {
    Position position{};
    CalculateUt(PROBE_JULIAN_DAY, body, SEFLG_SWIEPH, position);
  }
  planetsFile_ = OpenedFile(PLANETS_FILE);
  moonFile_ = OpenedFile(MOON_FILE);
  if (planetsFile_.empty() || moonFile_.empty()) flags_ = SEFLG_MOSEPH;
}

void SwissEphemeris::UseOnThisThread() const {
  if (pathSetFor == generation_) return;
  swe_set_ephe_path(ephemerisPath_.c_str());
  pathSetFor = generation_;
}

ZgSkyFigures SwissEphemeris::FiguresAt(double julianDayUt, int level) const {
  UseOnThisThread();
  // Delta T once for the instant: the library's UT calls would find it anew for
  // each body.
  const double julianDayTt = TerrestrialTime(julianDayUt, flags_);
  const auto calculate = [&](int body, int flags, Position& position) {
    CalculateAtInstant(julianDayUt, julianDayTt, body, flags, position);
  };
  const int state = flags_ | SEFLG_TRUEPOS | SEFLG_XYZ | SEFLG_SPEED;
  ZgSkyFigures sky{};
  for (int entry = 1; entry < ZG_SKY_ENTRIES; ++entry) {
    const int body = LIBRARY_BODY[entry];
    ZgBodyFigures& figures = sky.bodies[entry];
    Position position{};
    calculate(body, flags_, position);
    figures.geoLongitude = position[LONGITUDE];
    figures.geoDistance = position[DISTANCE];
    if (level == ZG_SKY_PLACES) continue;
    if (entry == SUN_ENTRY) {
      // The Sun's row shows the Earth's orbit, in the plane that defines the ecliptic.
      if (level == ZG_SKY_ORBITS)
        figures.eccentricity = Eccentricity(julianDayTt, SE_EARTH, flags_);
      continue;
    }
    // The velocity stays asked for: without it the library's positions differ in
    // their last bits.
    calculate(body, state | SEFLG_HELCTR, position);
    Heliocentric(position, figures);
    if (level != ZG_SKY_ORBITS) continue;
    // The Moon's orbit is about the Earth, so its plane comes from its geocentric state.
    if (body == SE_MOON) calculate(body, state, position);
    OrbitPlane(position, figures);
    figures.eccentricity = Eccentricity(julianDayTt, body, flags_);
  }
  return sky;
}
std::array<double, ZG_SKY_ENTRIES> SwissEphemeris::GeometricLongitudesAt(double julianDayUt) const {
  UseOnThisThread();
  std::array<double, ZG_SKY_ENTRIES> longitudes{};
  for (int entry = 1; entry < ZG_SKY_ENTRIES; ++entry) {
    Position position{};
    CalculateUt(julianDayUt, LIBRARY_BODY[entry], flags_ | SEFLG_TRUEPOS | SEFLG_NONUT, position);
    longitudes[entry] = position[LONGITUDE];
  }
  return longitudes;
}

std::array<double, ZG_SKY_ENTRIES> SwissEphemeris::SpeedsAt(double julianDayUt) const {
  UseOnThisThread();
  // Delta T once for the instant here too, as for its places.
  const double julianDayTt = TerrestrialTime(julianDayUt, flags_);
  std::array<double, ZG_SKY_ENTRIES> speeds{};
  for (int entry = 1; entry < ZG_SKY_ENTRIES; ++entry) {
    Position position{};
    CalculateAtInstant(julianDayUt, julianDayTt, LIBRARY_BODY[entry], flags_ | SEFLG_SPEED,
                       position);
    speeds[entry] = position[LONGITUDE_SPEED];
  }
  return speeds;
}

ZgHouseFigures SwissEphemeris::HousesAt(double julianDayUt, double latitude, double longitude,
                                        int system) const {
  UseOnThisThread();
  // The library takes an unknown letter for Placidus without a word; Gauquelin's
  // 36 sectors are no twelve houses.
  const std::string named = swe_house_name(system);
  if ((system != 'P' && named == swe_house_name('P')) || system == GAUQUELIN_SECTORS) {
    throw std::runtime_error("the Swiss Ephemeris has no twelve houses of the system '" +
                             std::string(1, static_cast<char>(system)) + "'");
  }
  std::array<double, HOUSE_CUSP_ROOM> cusps{};
  std::array<double, HOUSE_CUSP_ROOM> cuspSpeeds{};
  std::array<double, ANGLE_ROOM> angles{};
  std::array<double, ANGLE_ROOM> angleSpeeds{};
  char message[AS_MAXCH] = "";
  const int result =
      swe_houses_ex2(julianDayUt, flags_ & SEFLG_MOSEPH, latitude, longitude, system, cusps.data(),
                     angles.data(), cuspSpeeds.data(), angleSpeeds.data(), message);
  ZgHouseFigures houses{};
  houses.drawnSystem = system;
  // Within a polar circle the library draws Porphyry's houses instead and says so.
  if (result < 0) houses.drawnSystem = FALL_BACK_SYSTEM;
  for (int cusp = 1; cusp < ZG_HOUSE_ENTRIES; ++cusp) houses.cusps[cusp] = cusps[cusp];
  houses.ascendant = angles[SE_ASC];
  houses.midheaven = angles[SE_MC];
  std::snprintf(houses.drawnName, sizeof houses.drawnName, "%s",
                swe_house_name(houses.drawnSystem));
  return houses;
}

void SwissEphemeris::EndUseOnThisThread() {
  swe_close();
  pathSetFor = 0;
}

std::string SwissEphemeris::Version() {
  char version[AS_MAXCH] = "";
  return swe_version(version);
}

}  // namespace zg
