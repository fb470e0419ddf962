#include "astro/perturbations.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/polynomial.h"

namespace zg {
namespace {

// The slowly growing amplitude factor v = T / 5 + 0.1.
constexpr double PERTURBATION_TIME_DIVISOR = 5;
constexpr double PERTURBATION_TIME_OFFSET = 0.1;
// Mean longitudes of Jupiter (P) and Saturn (Q) for the arguments, degrees.
constexpr Polynomial JUPITER_ARGUMENT = {237.47555, 3034.9061, 0, 0};
constexpr Polynomial SATURN_ARGUMENT = {265.9165, 1222.1139, 0, 0};
// S = 5Q - 2P, the argument of the near-commensurability.
constexpr double SATURN_MULTIPLE = 5;
constexpr double JUPITER_MULTIPLE = 2;

// Amplitudes, degrees.  A_J = a1 sin S + a2 v cos S + a3 cos V sin Q + a4 sin V cos Q.
struct JupiterAmplitudes {
  double sinS, vCosS, cosVSinQ, sinVCosQ;
};
constexpr JupiterAmplitudes JUPITER_A = {0.331, -0.064, -0.034, -0.036};
// B_J = b1 cos S + b2 cos V sin Q + b3 sin V cos Q.
struct JupiterAmplitudesB {
  double cosS, cosVSinQ, sinVCosQ;
};
constexpr JupiterAmplitudesB JUPITER_B = {-0.02, 0.034, 0.037};

// A_S = a1 sin S + a2 v cos S + a3 sin V + a4 sin 2V + a5 cos V sin Q + a6 sin V cos Q.
struct SaturnAmplitudesA {
  double sinS, vCosS, sinV, sin2V, cosVSinQ, sinVCosQ;
};
constexpr SaturnAmplitudesA SATURN_A = {-0.814, 0.161, -0.149, -0.041, 0.081, 0.086};
// B_S = b1 sin S + b2 cos S + b3 sin V sin Q + b4 cos Q + b5 cos V cos Q.
struct SaturnAmplitudesB {
  double sinS, cosS, sinVSinQ, cosQ, cosVCosQ;
};
constexpr SaturnAmplitudesB SATURN_B = {0.07700001, 0.04600001, -0.07600001, -0.073, -0.15};

struct Trig {
  double sinS, cosS, sinV, cosV, sinQ, cosQ, sin2V;
};

}  // namespace

GreatInequality ComputeGreatInequality(double t) {
  const double v = t / PERTURBATION_TIME_DIVISOR + PERTURBATION_TIME_OFFSET;
  const double p = EvaluatePolynomial(JUPITER_ARGUMENT, t) / DEGREES_PER_RADIAN;
  const double q = EvaluatePolynomial(SATURN_ARGUMENT, t) / DEGREES_PER_RADIAN;
  const double s = SATURN_MULTIPLE * q - JUPITER_MULTIPLE * p;
  const double w = q - p;  // V
  const Trig f = {std::sin(s), std::cos(s), std::sin(w),    std::cos(w),
                  std::sin(q), std::cos(q), std::sin(2 * w)};

  GreatInequality g;
  g.jupiter.longitude = JUPITER_A.sinS * f.sinS + JUPITER_A.vCosS * v * f.cosS +
                        JUPITER_A.cosVSinQ * f.cosV * f.sinQ + JUPITER_A.sinVCosQ * f.sinV * f.cosQ;
  g.jupiter.anomalyPart = JUPITER_B.cosS * f.cosS + JUPITER_B.cosVSinQ * f.cosV * f.sinQ +
                          JUPITER_B.sinVCosQ * f.sinV * f.cosQ;
  g.saturn.longitude = SATURN_A.sinS * f.sinS + SATURN_A.vCosS * v * f.cosS +
                       SATURN_A.sinV * f.sinV + SATURN_A.sin2V * f.sin2V +
                       SATURN_A.cosVSinQ * f.cosV * f.sinQ + SATURN_A.sinVCosQ * f.sinV * f.cosQ;
  g.saturn.anomalyPart = SATURN_B.sinS * f.sinS + SATURN_B.cosS * f.cosS +
                         SATURN_B.sinVSinQ * f.sinV * f.sinQ + SATURN_B.cosQ * f.cosQ +
                         SATURN_B.cosVCosQ * f.cosV * f.cosQ;
  return g;
}

}  // namespace zg
