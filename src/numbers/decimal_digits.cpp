#include "numbers/decimal_digits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace zg {
namespace {
// "d.ddddddddddddddde-ddd": sign, 16 digits, point, exponent of up to 3 digits.
constexpr std::size_t SCIENTIFIC_BUFFER_SIZE = 32;
}  // namespace

DecimalDigits SignificantDigits(double value) {
  DecimalDigits result;
  if (value == 0) {
    result.digits.assign(SIGNIFICANT_DIGITS, '0');
    return result;
  }
  result.negative = std::signbit(value);
  // std::to_chars rounds the exact binary value correctly, ties to even.
  std::array<char, SCIENTIFIC_BUFFER_SIZE> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                    std::chars_format::scientific, SIGNIFICANT_DIGITS - 1);
  (void)error;  // the buffer holds every finite double in this form
  std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  std::size_t exponentMark = text.find('e');
  result.digits += text[0];
  result.digits += text.substr(2, exponentMark - 2);
  std::string_view exponentText = text.substr(exponentMark + 1);
  if (exponentText.front() == '+') exponentText.remove_prefix(1);
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), result.exponent);
  return result;
}

}  // namespace zg
