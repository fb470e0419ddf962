#include "numbers/picture_text.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "numbers/decimal_digits.h"
#include "numbers/digit_writer.h"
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
constexpr std::uint64_t ROUND_UP_DIGIT = 5;

// The value in units of its last decimal, |value| * 10^8: first cut to the
// sixteen digits down to the ninth decimal, then rounded half up by that digit
// (so a value whose sixteen digits end in 5 there rounds up, whatever lies
// below in binary).  A carry may add an integer digit.
std::uint64_t RoundedToDecimals(const DecimalInteger& d) {
  // Digit positions of the sixteen below the ninth decimal, which are dropped.
  const int dropped = SIGNIFICANT_DIGITS - 1 - d.exponent - (DECIMAL_POSITIONS + 1);
  if (dropped >= SIGNIFICANT_DIGITS) return 0;
  const std::uint64_t kept = d.digits / TenToThe(dropped);
  return kept / DECIMAL_BASE + (kept % DECIMAL_BASE >= ROUND_UP_DIGIT ? 1 : 0);
}

NumberText OverflowText(double value) {
  NumberText text;
  text.Append(OVERFLOW_MARK);
  const NumberText shortForm = ShortForm(value);
  std::string_view digits = shortForm.View();
  if (digits.front() == ' ') digits.remove_prefix(1);
  text.Append(digits);
  text.Append(' ');
  text.Append(PICTURE_TAIL);
  return text;
}
}  // namespace

NumberText PictureText(double value) {
  if (!std::isfinite(value)) return OverflowText(value);
  const DecimalInteger d = SignificantInteger(value);
  // A minus sign takes one of the integer positions.
  const int integerRoom = INTEGER_POSITIONS - (d.negative ? 1 : 0);
  // Four integer digits or more never fit, however the rounding goes.
  if (d.exponent >= integerRoom) return OverflowText(value);
  const std::uint64_t units = RoundedToDecimals(d);
  const std::uint64_t integer = units / TenToThe(DECIMAL_POSITIONS);
  if (integer >= TenToThe(integerRoom)) return OverflowText(value);
  // Blanks, the sign, the integer digits, the point and the decimals fill the field.
  const int integerLength = DigitCount(integer);
  const int signLength = d.negative ? 1 : 0;
  const int blanks = FIELD_WIDTH - (signLength + integerLength + 1 + DECIMAL_POSITIONS);
  NumberText field;
  char* at = field.Extend(FIELD_WIDTH + PICTURE_TAIL.size());
  std::memset(at, ' ', static_cast<std::size_t>(blanks));
  at += blanks;
  if (d.negative) *at++ = '-';
  WriteDigits(at, integer, integerLength);
  at += integerLength;
  *at++ = '.';
  WriteDigits(at, units, DECIMAL_POSITIONS);
  at += DECIMAL_POSITIONS;
  std::memcpy(at, PICTURE_TAIL.data(), PICTURE_TAIL.size());
  return field;
}

}  // namespace zg
