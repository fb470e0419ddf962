#include "numbers/number_format.h"

#include <charconv>
#include <cmath>
#include <string>

#include "numbers/decimal_digits.h"

namespace zg {
namespace {
constexpr char POSITIVE_SIGN = ' ';
constexpr char NEGATIVE_SIGN = '-';
// Positional notation covers magnitudes from 0.1 up to, not including, 10^16.
constexpr double LOWEST_POSITIONAL = 0.1;
constexpr double FIRST_SCIENTIFIC_ABOVE = 1e16;
constexpr int EXPONENT_WIDTH = 3;

std::string WithoutTrailingZeros(std::string fraction) {
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return fraction;
}

// Integer digits, then the fraction; a bare point is left out, and a value
// below 1 has no 0 before its point.
std::string Positional(const DecimalDigits& d) {
  std::string integerPart;
  std::string fraction;
  if (d.exponent >= 0) {
    integerPart = d.digits.substr(0, static_cast<std::size_t>(d.exponent) + 1);
    fraction = d.digits.substr(static_cast<std::size_t>(d.exponent) + 1);
  } else {
    fraction = std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  }
  fraction = WithoutTrailingZeros(fraction);
  return fraction.empty() ? integerPart : integerPart + "." + fraction;
}

// The first digit, the point and the rest (left out when nothing remains),
// then "E", the exponent's sign and three exponent digits.
std::string Scientific(const DecimalDigits& d) {
  std::string text(1, d.digits.front());
  std::string rest = WithoutTrailingZeros(d.digits.substr(1));
  if (!rest.empty()) text += "." + rest;
  std::string exponent = std::to_string(std::abs(d.exponent));
  if (exponent.size() < EXPONENT_WIDTH) {
    exponent.insert(0, EXPONENT_WIDTH - exponent.size(), '0');
  }
  return text + "E" + (d.exponent < 0 ? "-" : "+") + exponent;
}
}  // namespace

std::string NumberToText(double value) {
  // Neither occurs in any report; they are written the library's way, never as
  // digits that would pass for a result.
  if (!std::isfinite(value)) {
    return std::string(1, value < 0 ? NEGATIVE_SIGN : POSITIVE_SIGN) +
           (std::isnan(value) ? "nan" : "inf");
  }
  DecimalDigits digits = SignificantDigits(value);
  double magnitude = std::fabs(value);
  bool positional = magnitude >= LOWEST_POSITIONAL && magnitude < FIRST_SCIENTIFIC_ABOVE;
  std::string text(1, digits.negative ? NEGATIVE_SIGN : POSITIVE_SIGN);
  if (magnitude == 0) return text + "0";
  return text + (positional ? Positional(digits) : Scientific(digits));
}

std::string NumberItem(double value) { return NumberToText(value) + " "; }

double TextToNumber(std::string_view digits) {
  double value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

}  // namespace zg
