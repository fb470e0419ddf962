#pragma once
// The 16 significant decimal digits of a binary value, correctly rounded: the
// common ground of the short form and the picture form.
#include <cstdint>

namespace zg {

constexpr int SIGNIFICANT_DIGITS = 16;

// value = (negative ? -1 : 1) * digits * 10^(exponent - 15), that is the first of
// the sixteen digits stands for 10^exponent.  A zero value has digits 0, exponent
// 0 and is never negative.
struct DecimalInteger {
  bool negative = false;
  std::uint64_t digits = 0;  // 10^15 <= digits < 10^16 unless the value is zero
  int exponent = 0;
};

// The digits of the exact binary value rounded to 16 significant digits, to
// nearest with ties to even.  Whole numbers below 10^16 come out exactly, since
// they never have more than 16 digits.  The value must be finite.
DecimalInteger SignificantInteger(double value);

}  // namespace zg
