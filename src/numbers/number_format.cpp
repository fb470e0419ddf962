#include "numbers/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "numbers/decimal_digits.h"

namespace zg {
namespace {
constexpr char POSITIVE_SIGN = ' ';
constexpr char NEGATIVE_SIGN = '-';
// Positional notation covers magnitudes from 0.1 up to, not including, 10^16.
constexpr double LOWEST_POSITIONAL = 0.1;
constexpr double FIRST_SCIENTIFIC_ABOVE = 1e16;
constexpr int EXPONENT_WIDTH = 3;
constexpr int DECIMAL_BASE = 10;
// Whole numbers below this are their own 16 significant digits, written directly.
constexpr double WHOLE_FAST_LIMIT = 1e15;
constexpr std::size_t WHOLE_DIGITS_ROOM = 16;

std::string_view WithoutTrailingZeros(std::string_view digits) {
  while (!digits.empty() && digits.back() == '0') digits.remove_suffix(1);
  return digits;
}

// Integer digits, then the fraction; a bare point is left out, and a value
// below 1 has no 0 before its point (its exponent is then -1, as it is at least 0.1).
void AppendPositional(NumberText& text, const DecimalDigits& d) {
  const int integerDigits = d.exponent + 1;
  const auto integerLength = static_cast<std::size_t>(integerDigits);
  text.Append(d.Digits().substr(0, integerLength));
  const std::string_view fraction = WithoutTrailingZeros(d.Digits().substr(integerLength));
  if (fraction.empty()) return;
  text.Append('.');
  text.Append(fraction);
}

// The first digit, the point and the rest (left out when nothing remains),
// then "E", the exponent's sign and three exponent digits.
void AppendScientific(NumberText& text, const DecimalDigits& d) {
  text.Append(d.digits.front());
  const std::string_view rest = WithoutTrailingZeros(d.Digits().substr(1));
  if (!rest.empty()) {
    text.Append('.');
    text.Append(rest);
  }
  text.Append('E');
  text.Append(d.exponent < 0 ? '-' : '+');
  int magnitude = std::abs(d.exponent);
  char exponent[EXPONENT_WIDTH];
  for (int i = EXPONENT_WIDTH - 1; i >= 0; --i, magnitude /= DECIMAL_BASE)
    exponent[i] = static_cast<char>('0' + magnitude % DECIMAL_BASE);
  text.Append(std::string_view(exponent, EXPONENT_WIDTH));
}
// Most numbers a report prints are small whole numbers, whose short form is the
// sign and the integer digits; true when the value was one and has been written.
bool AppendWhole(NumberText& text, double value) {
  const double magnitude = std::fabs(value);
  if (!(magnitude < WHOLE_FAST_LIMIT)) return false;
  const auto whole = static_cast<std::uint64_t>(magnitude);
  if (static_cast<double>(whole) != magnitude) return false;
  char digits[WHOLE_DIGITS_ROOM];
  const auto [end, error] = std::to_chars(digits, digits + WHOLE_DIGITS_ROOM, whole);
  (void)error;  // fifteen digits at most
  text.Append(value < 0 ? NEGATIVE_SIGN : POSITIVE_SIGN);
  text.Append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  return true;
}
}  // namespace

NumberText ShortForm(double value) {
  NumberText text;
  if (AppendWhole(text, value)) return text;
  // Neither occurs in any report; they are written the library's way, never as
  // digits that would pass for a result.
  if (!std::isfinite(value)) {
    text.Append(value < 0 ? NEGATIVE_SIGN : POSITIVE_SIGN);
    text.Append(std::isnan(value) ? "nan" : "inf");
    return text;
  }
  const DecimalDigits digits = SignificantDigits(value);
  const double magnitude = std::fabs(value);
  text.Append(digits.negative ? NEGATIVE_SIGN : POSITIVE_SIGN);
  if (magnitude == 0) {
    text.Append('0');
  } else if (magnitude >= LOWEST_POSITIONAL && magnitude < FIRST_SCIENTIFIC_ABOVE) {
    AppendPositional(text, digits);
  } else {
    AppendScientific(text, digits);
  }
  return text;
}

std::string NumberToText(double value) { return ShortForm(value).String(); }

NumberText NumberItem(double value) {
  NumberText item = ShortForm(value);
  item.Append(' ');
  return item;
}

double TextToNumber(std::string_view digits) {
  double value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

}  // namespace zg
