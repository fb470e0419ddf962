#pragma once
// The great inequality: the periodic corrections that Jupiter and Saturn, near a
// 5:2 commensurability, impose on each other's mean longitude and mean anomaly.

namespace zg {

// The two parts of one planet's correction, degrees: the longitude takes
// `longitude`; the mean anomaly takes longitude - anomalyPart / e.
struct PerturbationParts {
  double longitude = 0;    // A
  double anomalyPart = 0;  // B
};

struct GreatInequality {
  PerturbationParts jupiter;
  PerturbationParts saturn;
};

// ComputeGreatInequality
//   Given:   t, Julian centuries since 1900 January 0.5 (about 0..1.01).
//   Returns: A and B of Jupiter and of Saturn, degrees (each below 1 in size).
//   Reference: the largest terms, rounded, of Meeus, Astronomical Formulae for Calculators.
GreatInequality ComputeGreatInequality(double t);

}  // namespace zg
