#include "astro/planet_elements.h"

#include "astro/angles.h"
#include "astro/element_table.h"
#include "astro/polynomial.h"

namespace zg {
namespace {

// Pluto's mean longitude moves uniformly: one turn in 247.686 years of 365.25
// days, counted from 1960 September 23, 0 h, when it stood at the table's value.
constexpr double PLUTO_LONGITUDE_EPOCH = 2437200.5;
constexpr double PLUTO_PERIOD_DAYS = 365.25 * 247.686;

// A mean anomaly found by subtraction can fall below 0, by up to two turns.
constexpr int ANOMALY_TURNS_ADDED_AT_MOST = 2;

struct Corrections {
  double longitude = 0;
  double anomaly = 0;
  bool present = false;
};

// Jupiter and Saturn take their part of the great inequality; the anomaly's
// correction is divided by the planet's own eccentricity.
Corrections CorrectionsFor(Perturbation perturbation, const GreatInequality& inequality,
                           double eccentricity) {
  if (perturbation == Perturbation::NONE) return {};
  const PerturbationParts& parts =
      perturbation == Perturbation::JUPITER ? inequality.jupiter : inequality.saturn;
  return {parts.longitude, parts.longitude - parts.anomalyPart / eccentricity, true};
}

double MeanLongitude(const PlanetElementRow& row, const Ephemeris& eph,
                     const Corrections& corrections) {
  double longitude = EvaluatePolynomial(row.meanLongitude, eph.julianCenturies);
  if (corrections.present) longitude += corrections.longitude;
  if (row.longitudeRule == LongitudeRule::UNIFORM_MOTION) {
    longitude += FULL_TURN * (eph.julianDay - PLUTO_LONGITUDE_EPOCH) / PLUTO_PERIOD_DAYS;
  }
  return ReduceAngle(longitude);
}

double RawMeanAnomaly(const PlanetElementRow& row, double t, const Body& body,
                      const Corrections& corrections) {
  const Polynomial& m = row.meanAnomaly;
  switch (row.anomalyRule) {
    case AnomalyRule::POLYNOMIAL: {
      double anomaly = EvaluatePolynomial(m, t);
      if (corrections.present) anomaly += corrections.anomaly;
      return ReduceAngle(anomaly);
    }
    case AnomalyRule::LONGITUDE_LESS_NODE:
      return body.meanLongitude - body.ascendingNode - m.c0 - m.c1 * t;
    case AnomalyRule::LONGITUDE_LESS_PERIHELION:
      return body.meanLongitude - m.c0;
  }
  return 0;
}

double MeanAnomaly(const PlanetElementRow& row, double t, const Body& body,
                   const Corrections& corrections) {
  double anomaly = RawMeanAnomaly(row, t, body, corrections);
  for (int turn = 0; turn < ANOMALY_TURNS_ADDED_AT_MOST && anomaly < 0; ++turn) {
    anomaly += FULL_TURN;
  }
  return anomaly;
}

}  // namespace

void ComputePlanetElements(BodyIndex planet, const Ephemeris& eph,
                           const GreatInequality& inequality, Body& body) {
  const PlanetElementRow& row = ELEMENT_TABLE[planet - MERCURY];
  const double t = eph.julianCenturies;
  body.eccentricity = EvaluatePolynomial(row.eccentricity, t);
  const Corrections corrections = CorrectionsFor(row.perturbation, inequality, body.eccentricity);
  body.meanLongitude = MeanLongitude(row, eph, corrections);
  body.semiMajorAxis = row.semiMajorAxis;
  body.inclination = EvaluatePolynomial(row.inclination, t);
  body.ascendingNode = EvaluatePolynomial(row.ascendingNode, t);
  body.meanAnomaly = MeanAnomaly(row, t, body, corrections);
}

}  // namespace zg
