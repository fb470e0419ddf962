#pragma once
// A cubic in the time argument T, the form of every mean element of the theory.

namespace zg {

// X = c0 + c1 T + c2 T^2 + c3 T^3; a coefficient of 0 is simply absent.
struct Polynomial {
  double c0 = 0;
  double c1 = 0;
  double c2 = 0;
  double c3 = 0;
};

// EvaluatePolynomial
//   Given:   p, and t (Julian centuries since 1900 January 0.5, about 0..1.01).
//   Returns: c0 + c1 t + c2 t^2 + c3 t^3, summed term by term from c0 upwards, in
//            the units of the coefficients.
constexpr double EvaluatePolynomial(const Polynomial& p, double t) {
  const double t2 = t * t;
  const double t3 = t2 * t;
  return p.c0 + p.c1 * t + p.c2 * t2 + p.c3 * t3;
}

}  // namespace zg
