#include "numbers/decimal_digits.h"

#include <charconv>
#include <cmath>

namespace zg {
namespace {
// "d.ddddddddddddddde-ddd": 16 digits, point, exponent of up to 3 digits.
constexpr std::size_t SCIENTIFIC_BUFFER_SIZE = 32;
constexpr int DECIMAL_BASE = 10;
}  // namespace

DecimalDigits SignificantDigits(double value) {
  DecimalDigits result;
  result.digits.fill('0');
  if (value == 0) return result;
  result.negative = std::signbit(value);
  // std::to_chars rounds the exact binary value correctly, ties to even.
  std::array<char, SCIENTIFIC_BUFFER_SIZE> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                    std::chars_format::scientific, SIGNIFICANT_DIGITS - 1);
  (void)error;  // the buffer holds every finite double in this form
  // The first digit, the point, fifteen digits, "e", the exponent's sign and digits.
  const char* text = buffer.data();
  result.digits[0] = text[0];
  for (int i = 1; i < SIGNIFICANT_DIGITS; ++i) result.digits[i] = text[i + 1];
  const char* exponent = text + SIGNIFICANT_DIGITS + 2;
  const bool negativeExponent = *exponent++ == '-';
  int magnitude = 0;
  for (; exponent < end; ++exponent) magnitude = magnitude * DECIMAL_BASE + (*exponent - '0');
  result.exponent = negativeExponent ? -magnitude : magnitude;
  return result;
}

}  // namespace zg
