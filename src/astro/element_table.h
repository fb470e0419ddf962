#pragma once
// Mean orbital elements of the eight planets, referred to 1900 January 0.5, as
// cubics in T (Julian centuries).  Angles in degrees, the semi-major axis in
// astronomical units.  Every coefficient is used exactly as it stands, last
// digits included.
// Reference: the planets' mean elements of date, Meeus, Astronomical Formulae for Calculators.
#include <array>

#include "astro/ephemeris.h"
#include "astro/polynomial.h"

namespace zg {

// Which periodic correction of the great inequality a planet takes.
enum class Perturbation {
  NONE,
  JUPITER,
  SATURN,
};

// How a planet's mean longitude moves.
enum class LongitudeRule {
  POLYNOMIAL,      // its own polynomial in T
  UNIFORM_MOTION,  // the polynomial plus one turn per orbital period (Pluto)
};

// How a planet's mean anomaly is found; L and node are the planet's own values.
enum class AnomalyRule {
  POLYNOMIAL,                 // its own polynomial in T (meanAnomaly)
  LONGITUDE_LESS_NODE,        // L - node - c0 - c1 T  (meanAnomaly.c0, .c1)
  LONGITUDE_LESS_PERIHELION,  // L - c0  (meanAnomaly.c0)
};

struct PlanetElementRow {
  Polynomial meanLongitude;
  Polynomial eccentricity;
  Polynomial inclination;
  Polynomial ascendingNode;
  Polynomial meanAnomaly;  // read as AnomalyRule says
  double semiMajorAxis;
  LongitudeRule longitudeRule;
  AnomalyRule anomalyRule;
  Perturbation perturbation;
};

// Indexed by planet: ELEMENT_TABLE[MERCURY - 1] .. ELEMENT_TABLE[PLUTO - 1].
// Columns: mean longitude L; eccentricity e; inclination i; ascending node;
// mean anomaly M (or the offsets of its rule); semi-major axis a; the rules.
inline constexpr std::array<PlanetElementRow, PLANET_COUNT> ELEMENT_TABLE = {{
    // Mercury
    {{178.179078, 149474.07078, 0.0003011, 0},
     {0.20561421, 2.0463e-05, -3e-08, 0},
     {7.002881, 0.0018608, -1.83e-05, 0},
     {47.145944, 1.1852083, 0.0001739, 0},
     {102.27938, 149472.51529, 7e-06, 0},
     0.3870986,
     LongitudeRule::POLYNOMIAL,
     AnomalyRule::POLYNOMIAL,
     Perturbation::NONE},
    // Venus
    {{342.767053, 58519.21191, 0.0003097, 0},
     {0.00682069, -4.774e-05, 9.099999e-08, 0},
     {3.393631, 0.0010058, -1e-06, 0},
     {75.779647, 0.8998499, 0.00041, 0},
     {212.60322, 58517.80387, 0.001286, 0},
     0.7233316,
     LongitudeRule::POLYNOMIAL,
     AnomalyRule::POLYNOMIAL,
     Perturbation::NONE},
    // Mars
    {{293.737334, 19141.69551, 0.0003107, 0},
     {0.09331289, 9.206399e-05, -7.7e-08, 0},
     {1.850333, -0.000675, 1.26e-05, 0},
     {48.786442, 0.7709917, -1.4e-06, -5.33e-06},
     {319.51913, 19139.85475, 0.000181, 0},
     1.5236883,
     LongitudeRule::POLYNOMIAL,
     AnomalyRule::POLYNOMIAL,
     Perturbation::NONE},
    // Jupiter
    {{238.049257, 3036.301986, 0.0003347, -1.65e-06},
     {0.04833475, 0.00016418, -4.676e-07, -1.7e-09},
     {1.308736, -0.0056961, 3.9e-06, 0},
     {99.443414, 1.01053, 0.00035222, -8.51e-06},
     {225.32833, 3034.69202, -0.0007220001, 0},
     5.202561,
     LongitudeRule::POLYNOMIAL,
     AnomalyRule::POLYNOMIAL,
     Perturbation::JUPITER},
    // Saturn
    {{266.564377, 1223.509884, 0.0003245, -5.8e-06},
     {0.05589232, -0.0003455, -7.28e-07, 7.4e-10},
     {2.492519, -0.0039189, -1.549e-05, 4e-08},
     {112.790414, 0.8731951, -0.00015218, -5.31e-06},
     {175.46622, 1221.55147, -0.000502, 0},
     9.554746,
     LongitudeRule::POLYNOMIAL,
     AnomalyRule::POLYNOMIAL,
     Perturbation::SATURN},
    // Uranus: mean anomaly from L, node and the perihelion's distance from the node (the
    // argument of perihelion of the same book's table)
    {{243.49747, 429.863546, 0.000316, -6e-07},
     {0.0463444, -2.658e-05, 7.7e-08, 0},
     {0.772464, 0.0006253, 3.95e-05, 0},
     {73.477111, 0.4986678, 0.0013117, 0},
     {98.071581, 0.985765, 0, 0},
     19.21814,
     LongitudeRule::POLYNOMIAL,
     AnomalyRule::LONGITUDE_LESS_NODE,
     Perturbation::NONE},
    // Neptune: likewise
    {{84.957994, 219.885914, 0.0003205, 6e-07},
     {0.00897704, 6.33e-06, -2e-09, 0},
     {1.779242, -0.009543599, -9.1e-06, 0},
     {130.681389, 1.098935, 0.00024987, -4.718e-06},
     {276.045975, 0.3256394, 0, 0},
     30.10957,
     LongitudeRule::POLYNOMIAL,
     AnomalyRule::LONGITUDE_LESS_NODE,
     Perturbation::NONE},
    // Pluto: fixed elements, uniform motion, mean anomaly from the perihelion longitude.
    // Reference: elements of 1960 September 23 and a period of 247.686 years, source unrecorded.
    {{181.64632, 0, 0, 0},
     {0.250236, 0, 0, 0},
     {17.1699, 0, 0, 0},
     {109.88562, 0, 0, 0},
     {224.16024, 0, 0, 0},
     39.43871,
     LongitudeRule::UNIFORM_MOTION,
     AnomalyRule::LONGITUDE_LESS_PERIHELION,
     Perturbation::NONE},
}};

}  // namespace zg
