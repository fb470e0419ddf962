#include "math_call_recorder.h"

#include <cmath>
#include <utility>

// The library's own functions, reached by their wrapped names.
extern "C" {
double __real_sin(double x);
double __real_cos(double x);
void __real_sincos(double x, double* sine, double* cosine);
double __real_tan(double x);
double __real_atan(double x);
}

namespace zg::bench {
namespace {

// The recorder in charge, or none: then a call goes straight on to the library.
MathCalls* active = nullptr;

void Note(MathFunction function, double x) {
  if (active != nullptr) (*active)[function].push_back(x);
}

}  // namespace

MathCallRecorder::MathCallRecorder() { active = &calls_; }

MathCallRecorder::~MathCallRecorder() { active = nullptr; }

MathCalls MathCallRecorder::Take() { return std::exchange(calls_, MathCalls{}); }

}  // namespace zg::bench

// Every call of the program to these functions arrives here instead.
extern "C" {
double __wrap_sin(double x) {
  zg::bench::Note(zg::bench::SIN, x);
  return __real_sin(x);
}
double __wrap_cos(double x) {
  zg::bench::Note(zg::bench::COS, x);
  return __real_cos(x);
}
void __wrap_sincos(double x, double* sine, double* cosine) {
  zg::bench::Note(zg::bench::SINCOS, x);
  __real_sincos(x, sine, cosine);
}
double __wrap_tan(double x) {
  zg::bench::Note(zg::bench::TAN, x);
  return __real_tan(x);
}
double __wrap_atan(double x) {
  zg::bench::Note(zg::bench::ATAN, x);
  return __real_atan(x);
}
}
