#pragma once
// The calls a piece of code makes to the mathematical library, recorded while it
// runs.  The benchmark program is linked so that every call to sin, cos, sincos,
// tan and atan, the engine's own compiled calls included, passes through here on
// its way to the library (the linker's --wrap): what is recorded is what the
// object code does, sine and cosine pairs that the compiler made into one sincos
// call included.  The square root is one processor instruction, not a call.
#include <array>
#include <cstddef>
#include <vector>

namespace zg::bench {

enum MathFunction : std::size_t { SIN, COS, SINCOS, TAN, ATAN, MATH_FUNCTION_COUNT };

// The arguments of the recorded calls, by function, in the order they were made.
using MathCalls = std::array<std::vector<double>, MATH_FUNCTION_COUNT>;

// Records every call made while it exists; one recorder at a time.
class MathCallRecorder {
 public:
  MathCallRecorder();
  ~MathCallRecorder();
  MathCallRecorder(const MathCallRecorder&) = delete;
  MathCallRecorder& operator=(const MathCallRecorder&) = delete;

  // Hands over what was recorded so far and starts again from nothing.
  MathCalls Take();

 private:
  MathCalls calls_;
};

}  // namespace zg::bench
