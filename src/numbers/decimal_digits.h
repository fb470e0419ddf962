#pragma once
// The 16 significant decimal digits of a binary value, correctly rounded: the
// common ground of the short form and the picture form.
#include <array>
#include <cstdint>
#include <string_view>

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

// The same digits as characters: value = (negative ? -1 : 1) * 0.d1d2...d16 *
// 10^(exponent + 1).  A zero value has sixteen zeros.
struct DecimalDigits {
  bool negative = false;
  std::array<char, SIGNIFICANT_DIGITS> digits{};  // each '0'..'9'
  int exponent = 0;

  std::string_view Digits() const { return {digits.data(), digits.size()}; }
};

// The digits of the exact binary value rounded to 16 significant digits, to
// nearest with ties to even.  Whole numbers below 10^16 come out exactly, since
// they never have more than 16 digits.  The value must be finite.
DecimalInteger SignificantInteger(double value);
DecimalDigits SignificantDigits(double value);

}  // namespace zg
