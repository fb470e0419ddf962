#pragma once
// Everything the engine computes for one birth date (0 h UT), as the report pages
// read it.  Angles in degrees unless marked radians, distances in astronomical
// units.  A float field is single precision because its printed digits show it.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zg {

enum BodyIndex : int {
  MERCURY = 1,
  VENUS,
  MARS,
  JUPITER,
  SATURN,
  URANUS,
  NEPTUNE,
  PLUTO,
  SUN,
  MOON,
};
constexpr int BODY_COUNT = 10;
constexpr int PLANET_COUNT = 8;
constexpr int SIGN_COUNT = 12;
constexpr int SLOTS_PER_SIGN = 10;

// The figures of one body; its name and chart code are constants of the body
// table (astro/body_table.h), not part of the results.
struct Body {
  double geoLongitude = 0;  // [0, 360]
  float sign = 0;           // 1 Aries .. 12 Pisces, 0 until placed
  // Degrees a day along the ecliptic, below 0 when retrograde; only the outputs
  // that show it ask the sky for it (PositionsSource::AddDailyMotion).
  double dailyMotion = 0;
  // Planets only (bodies 1..8):
  float geoDistance = 0;
  double helioLongitude = 0;      // [0, 360]
  double helioDistance = 0;       // radius vector r
  double helioLatitude = 0;       // radians
  double trueAnomaly = 0;         // [0, 360)
  double eccentricAnomaly = 0;    // not reduced
  double argumentOfLatitude = 0;  // not reduced
  double meanLongitude = 0;       // [0, 360)
  double semiMajorAxis = 0;
  double eccentricity = 0;
  double inclination = 0;
  double ascendingNode = 0;
  double meanAnomaly = 0;  // [0, 360)
};

inline constexpr int HOUSE_COUNT = 12;

// The houses and angles of an instant at a place.  The ascendant and the
// midheaven do not depend on the house system; the cusps do, and near the poles,
// where a system cannot be drawn, the library draws another: the one named.
struct Houses {
  double ascendant = 0;  // the ecliptic's degree rising in the east, [0, 360)
  double midheaven = 0;  // the ecliptic's degree on the meridian, [0, 360)
  std::array<double, HOUSE_COUNT + 1> cusps{};  // entry 1..12; entry 0 unused
  char requested = 'P';                         // the house system asked for by its library letter
  char drawn = 'P';                             // the one the cusps are of
  std::string drawnName;                        // "Placidus", "Porphyry"
  bool FellBack() const { return drawn != requested; }
};

// Where the figures came from: the classic theory, or the Swiss Ephemeris with
// its JPL-based files or, without them, in its analytical mode.
enum class SkyKind { CLASSIC, SWISS_EPHEMERIS_FILES, SWISS_EPHEMERIS_ANALYTICAL };

// The Swiss Ephemeris's files the figures were read from, by name ("sepl_18.se1");
// empty for the classic sky and the analytical theory.  The names belong to the
// sky that made the figures, which lasts as long as the run.
struct EphemerisFiles {
  std::string_view planets;  // the Sun's and the planets'
  std::string_view moon;
};

struct Ephemeris {
  SkyKind sky = SkyKind::CLASSIC;
  EphemerisFiles files;
  double julianDay = 0;        // ends in .5 in the classic sky (0 h UT)
  double julianCenturies = 0;  // T, from 1900 January 0.5

  double sunMeanLongitude = 0;
  double sunMeanAnomaly = 0;
  double earthEccentricity = 0;
  double sunEquationOfCentre = 0;
  double sunLongitude = 0;    // [0, 360]
  double sunTrueAnomaly = 0;  // not reduced
  double sunDistance = 0;
  float sunDistanceFromEarth = 0;
  double earthHelioLongitude = 0;  // (0, 360]

  double moonMeanLongitude = 0;
  double moonMeanAnomaly = 0;
  double moonElongation = 0;
  float moonEccentricityFactor = 0;
  float moonArgumentOfLatitude = 0;  // not reduced
  double moonLongitude = 0;          // [0, 360]
  float moonPhaseAngle = 0;          // [0, 360]; 180 new moon, 360 or 0 full moon
  float moonParallax = 0;            // radians
  float moonDistanceFromEarth = 0;
  double moonHelioDistance = 0;
  // The Moon's orbit as the data page shows it.
  double moonEccentricity = 0;
  double moonInclination = 0;    // degrees
  double moonNodeLongitude = 0;  // degrees, [0, 360)

  // Index 1..10 in BodyIndex order; entry 0 is unused.
  std::array<Body, BODY_COUNT + 1> bodies{};
  // With a time and a place of birth only: the true sky's houses (Placidus).
  std::optional<Houses> houses{};
  // chartSlots[sign][slot]: sign 1..12, slot 1..10, empty or one body code.
  std::array<std::array<std::string_view, SLOTS_PER_SIGN + 1>, SIGN_COUNT + 1> chartSlots{};
};

// Sign names by number, 1 "Aries" .. 12 "Pisces"; entry 0 is empty.
inline constexpr std::array<std::string_view, SIGN_COUNT + 1> SIGN_NAMES = {
    "",      "Aries",   "Taurus",      "Gemini",    "Cancer",   "Leo",    "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces",
};

}  // namespace zg
