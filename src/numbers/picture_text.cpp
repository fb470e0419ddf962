#include "numbers/picture_text.h"

#include <cmath>
#include <string>

#include "numbers/decimal_digits.h"
#include "numbers/number_format.h"

namespace zg {
namespace {
// The picture "###.########  ": a 12-character field of 3 integer positions, the
// point and 8 decimals, then a literal tail of two blanks.
constexpr int FIELD_WIDTH = 12;
constexpr int INTEGER_POSITIONS = 3;
constexpr int DECIMAL_POSITIONS = 8;
constexpr std::string_view PICTURE_TAIL = "  ";
constexpr char OVERFLOW_MARK = '%';
constexpr char ROUND_UP_DIGIT = '5';

// The value's digits as a fixed-point string with DECIMAL_POSITIONS + 1
// decimals (the last one only decides the rounding), no point written.
std::string FixedPointDigits(const DecimalDigits& d) {
  const std::size_t decimals = DECIMAL_POSITIONS + 1;
  std::string integerPart;
  std::string fraction;
  if (d.exponent >= 0) {
    auto integerLength = static_cast<std::size_t>(d.exponent) + 1;
    integerPart = d.digits.substr(0, integerLength);
    integerPart.resize(integerLength, '0');
    if (integerLength < d.digits.size()) fraction = d.digits.substr(integerLength);
  } else {
    fraction = std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  }
  fraction.resize(decimals, '0');
  return integerPart + fraction;
}

// Drops the last digit, adding one unit to the rest when it is 5 or more; a
// carry out of the leading digit adds a new leading 1.
std::string RoundedOffLastDigit(std::string digits) {
  bool roundUp = digits.back() >= ROUND_UP_DIGIT;
  digits.pop_back();
  for (auto it = digits.rbegin(); roundUp && it != digits.rend(); ++it) {
    roundUp = *it == '9';
    *it = roundUp ? '0' : static_cast<char>(*it + 1);
  }
  if (roundUp) digits.insert(digits.begin(), '1');
  return digits;
}

std::string OverflowText(double value) {
  std::string shortForm = NumberToText(value);
  if (shortForm.front() == ' ') shortForm.erase(0, 1);
  return OVERFLOW_MARK + shortForm + " " + std::string(PICTURE_TAIL);
}
}  // namespace

std::string PictureText(double value) {
  if (!std::isfinite(value)) return OverflowText(value);
  DecimalDigits d = SignificantDigits(value);
  std::string rounded = RoundedOffLastDigit(FixedPointDigits(d));
  std::string integerPart = rounded.substr(0, rounded.size() - DECIMAL_POSITIONS);
  std::string fraction = rounded.substr(rounded.size() - DECIMAL_POSITIONS);
  integerPart.erase(0, integerPart.find_first_not_of('0'));
  if (integerPart.empty()) integerPart = "0";
  // A minus sign takes one of the integer positions.
  int integerRoom = INTEGER_POSITIONS - (d.negative ? 1 : 0);
  if (static_cast<int>(integerPart.size()) > integerRoom) return OverflowText(value);
  std::string field = (d.negative ? "-" : "") + integerPart + "." + fraction;
  field.insert(0, FIELD_WIDTH - field.size(), ' ');
  return field + std::string(PICTURE_TAIL);
}

}  // namespace zg
