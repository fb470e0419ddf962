/*
 * Turns a birth into the Ephemeris record through the sky module's C table. LoadTrueSky picks the
 * folders and builds a TrueSky, whose constructor opens the library and notes what it found. Each
 * later request converts the birth to a Julian day in UT, calls one entry of the table, and throws
 * DeviceFailure on a reported error before it reads a figure. PositionsAt then copies the figures
 * through EphemerisOfFigures and adds the houses; daily motion is filled afterwards into an
 * Ephemeris the caller already has.
 */
#include "sky/true_sky.h"

#include <cstdlib>

#include "astro/julian_day.h"
#include "astro/moon.h"
#include "astro/sign_placement.h"
#include "devices/device_failure.h"
#include "modules/module_failure.h"
#include "modules/module_loader.h"

namespace zg {
namespace {

constexpr const char* EPHEMERIS_PATH_VARIABLE = "SE_EPHE_PATH";
// The folders the library looks in when the environment names none; the
// current directory, which the library would also search, is left out.
constexpr const char* SYSTEM_EPHEMERIS_PATH = "/usr/share/libswe/ephe:/usr/local/share/libswe/ephe";
constexpr ModuleKind SKY_MODULE = {"sky module", ZG_SKY_MODULE_ENTRY, ZG_SKY_MODULE_VERSION};
constexpr double JULIAN_CENTURY_DAYS = 36525;
constexpr double EPOCH_1900 = 2415020.0;

// The module's levels are the program's figures, one for one.
int LevelOf(Figures figures) {
  switch (figures) {
    case Figures::PLACES:
      return ZG_SKY_PLACES;
    case Figures::PLACES_AND_HELIOCENTRIC:
      return ZG_SKY_HELIOCENTRIC;
    // Leaves the switch for the final return, so a value outside the enumerators would get the
    // fullest level too.
    case Figures::DATA_PAGE:
      break;
  }
  return ZG_SKY_ORBITS;
}

}  // namespace

// The module is held by reference, so its table must outlive this object. The path parameter has
// been moved from by the time the body runs; only the member may be read there.
TrueSky::TrueSky(const ZgSkyModule& module, std::string ephemerisPath)
    : module_(module), ephemerisPath_(std::move(ephemerisPath)) {
  ZgModuleError error;
  ZgSkyFiles files{};
  const int found = module_.open(ephemerisPath_.c_str(), &files, &error);
  ThrowIfFailed<DeviceFailure>(error);
  // An answer of 0 is no failure: the library then works from its theory, though one of the two
  // names may still be filled.
  hasFiles_ = found == 1;
  planetsFile_ = files.planets;
  moonFile_ = files.moon;
}

Ephemeris TrueSky::PositionsAt(const BirthData& birth, Figures needed) const {
  const double julianDay = JulianDayOfBirth(birth);
  ZgSkyFigures figures{};
  ZgModuleError error;
  module_.positions(julianDay, LevelOf(needed), &figures, &error);
  ThrowIfFailed<DeviceFailure>(error);
  Ephemeris ephemeris = EphemerisOfFigures(
      figures, julianDay,
      hasFiles_ ? SkyKind::SWISS_EPHEMERIS_FILES : SkyKind::SWISS_EPHEMERIS_ANALYTICAL);
  // A single file found served no position, so names are attached only when both were there.
  if (hasFiles_) ephemeris.files = {planetsFile_, moonFile_};
  ephemeris.houses = HousesOf(birth, houseSystem_);
  return ephemeris;
}

void TrueSky::AddDailyMotion(const BirthData& birth, Ephemeris& eph) const {
  std::array<double, ZG_SKY_ENTRIES> speeds{};
  ZgModuleError error;
  module_.speeds(JulianDayOfBirth(birth), speeds.data(), &error);
  ThrowIfFailed<DeviceFailure>(error);
  for (int index = 1; index <= BODY_COUNT; ++index) eph.bodies[index].dailyMotion = speeds[index];
}

std::optional<Houses> TrueSky::HousesOf(const BirthData& birth, char system) const {
  // Without a time the Julian day would silently be that of midnight, and the ascendant would
  // belong to an hour nobody gave.
  if (!birth.time || !birth.place) return std::nullopt;
  ZgHouseFigures figures{};
  ZgModuleError error;
  module_.houses(JulianDayOfBirth(birth), birth.place->latitude, birth.place->longitude, system,
                 &figures, &error);
  ThrowIfFailed<DeviceFailure>(error);
  Houses houses;
  houses.ascendant = figures.ascendant;
  houses.midheaven = figures.midheaven;
  for (int cusp = 1; cusp <= HOUSE_COUNT; ++cusp) houses.cusps[cusp] = figures.cusps[cusp];
  houses.requested = system;
  // Differs from the requested letter after a fall-back: 'P' asked for within a polar circle comes
  // back drawn as 'O'.
  houses.drawn = static_cast<char>(figures.drawnSystem);
  houses.drawnName = figures.drawnName;
  return houses;
}

double JulianDayOfBirth(const BirthData& birth) {
  Ephemeris midnight;
  ComputeJulianDay(birth, midnight);
  if (!birth.time) return midnight.julianDay;
  // Divided as doubles so that the fraction of the day survives: 43200 of 86400 seconds adds 0.5.
  return midnight.julianDay + static_cast<double>(SecondsFromMidnightUt(*birth.time)) /
                                  static_cast<double>(SECONDS_PER_DAY);
}

Ephemeris EphemerisOfFigures(const ZgSkyFigures& figures, double julianDayUt, SkyKind sky) {
  Ephemeris eph;
  eph.sky = sky;
  eph.julianDay = julianDayUt;
  // Centuries count from EPOCH_1900: Julian day 2451545.0 gives 36525 / 36525 = 1.
  eph.julianCenturies = (julianDayUt - EPOCH_1900) / JULIAN_CENTURY_DAYS;
  // Both arrays share the body numbers, so one index serves. Figures above the level asked for
  // arrive as 0 and are copied as 0.
  for (int p = MERCURY; p <= PLUTO; ++p) {
    const ZgBodyFigures& from = figures.bodies[p];
    Body& planet = eph.bodies[p];
    planet.geoLongitude = from.geoLongitude;
    planet.geoDistance = static_cast<float>(from.geoDistance);
    planet.helioLongitude = from.helioLongitude;
    planet.helioDistance = from.helioDistance;
    planet.eccentricity = from.eccentricity;
    planet.inclination = from.inclination;
    planet.ascendingNode = from.ascendingNode;
  }
  const ZgBodyFigures& sun = figures.bodies[SUN];
  eph.sunLongitude = sun.geoLongitude;
  eph.sunDistance = sun.geoDistance;
  eph.sunDistanceFromEarth = static_cast<float>(sun.geoDistance);
  eph.earthEccentricity = sun.eccentricity;

  const ZgBodyFigures& moon = figures.bodies[MOON];
  eph.moonLongitude = moon.geoLongitude;
  eph.moonDistanceFromEarth = static_cast<float>(moon.geoDistance);
  eph.moonHelioDistance = moon.helioDistance;
  eph.moonPhaseAngle = MoonPhaseAngle(eph.sunLongitude, eph.moonLongitude);
  eph.moonEccentricity = moon.eccentricity;
  eph.moonInclination = moon.inclination;
  eph.moonNodeLongitude = moon.ascendingNode;

  // The planets' loop leaves these two out; their longitudes must be in place before the bodies
  // are put in signs.
  eph.bodies[SUN].geoLongitude = eph.sunLongitude;
  eph.bodies[MOON].geoLongitude = eph.moonLongitude;
  PlaceBodiesInSigns(eph);
  return eph;
}

std::unique_ptr<TrueSky> LoadTrueSky() {
  const std::string path = ModuleFolder<DeviceFailure>() + "/" + ZENITHGRAM_SKY_MODULE;
  const auto& module = LoadModuleTable<ZgSkyModule, DeviceFailure>(path, SKY_MODULE);
  const char* named = std::getenv(EPHEMERIS_PATH_VARIABLE);
  // A variable set to nothing counts as unset.
  if (named == nullptr || *named == '\0') {
    return std::make_unique<TrueSky>(module, SYSTEM_EPHEMERIS_PATH);
  }
  try {
    return std::make_unique<TrueSky>(module, named);
  } catch (const DeviceFailure& failure) {
    // Keeps the exit status and puts the variable's name in front, so the user sees which setting
    // to correct.
    throw DeviceFailure(failure.ExitStatus(),
                        std::string(EPHEMERIS_PATH_VARIABLE) + ": " + failure.what());
  }
}

// Meant for a sky whose HasFiles() is false: a planets' file that was found is taken to mean that
// the Moon's is the missing one.
std::string MissingFilesNotice(const TrueSky& sky) {
  if (!sky.PlanetsFile().empty()) {
    return "the Swiss Ephemeris file of the Moon was not found in " + sky.EphemerisPath() +
           " (only the planets' " + sky.PlanetsFile() +
           " was); the true sky comes from the library's analytical theory (about 0.001 "
           "degree) for every body instead; install the files with: sudo apt install "
           "swe-basic-data";
  }
  return "the Swiss Ephemeris files were not found in " + sky.EphemerisPath() +
         "; the true sky comes from the library's analytical theory (about 0.001 degree) "
         "instead; install the files with: sudo apt install swe-basic-data";
}

}  // namespace zg
