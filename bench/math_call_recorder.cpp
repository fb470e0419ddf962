#include "math_call_recorder.h"

#include <utility>

// The linker's --wrap names these functions: __wrap_f receives the program's calls
// to f, and __real_f is the library's f.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
double __real_sin(double x);
double __real_cos(double x);
void __real_sincos(double x, double* sine, double* cosine);
double __real_tan(double x);
double __real_atan(double x);
}
// NOLINTEND(bugprone-reserved-identifier)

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

namespace {

// A call of a one-argument function, noted and passed on.
template <double (*LIBRARY_FUNCTION)(double)>
double Recorded(zg::bench::MathFunction function, double x) {
  zg::bench::Note(function, x);
  return LIBRARY_FUNCTION(x);
}

}  // namespace

// Every call of the program to these functions arrives here instead.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
double __wrap_sin(double x) { return Recorded<__real_sin>(zg::bench::SIN, x); }
double __wrap_cos(double x) { return Recorded<__real_cos>(zg::bench::COS, x); }
double __wrap_tan(double x) { return Recorded<__real_tan>(zg::bench::TAN, x); }
double __wrap_atan(double x) { return Recorded<__real_atan>(zg::bench::ATAN, x); }
void __wrap_sincos(double x, double* sine, double* cosine) {
  zg::bench::Note(zg::bench::SINCOS, x);
  __real_sincos(x, sine, cosine);
}
}
// NOLINTEND(bugprone-reserved-identifier)
