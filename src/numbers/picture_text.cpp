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
constexpr int INTEGER_POSITIONS = 3;
constexpr int DECIMAL_POSITIONS = 8;
static_assert(DECIMAL_POSITIONS == EIGHT_DIGITS, "the decimals are written as one block");
static_assert(INTEGER_POSITIONS == 3, "the integer digits are written one by one");
constexpr std::string_view PICTURE_TAIL = "  ";
constexpr std::string_view BLANK_PICTURE = "   .          ";
static_assert(BLANK_PICTURE.size() ==
              INTEGER_POSITIONS + 1 + DECIMAL_POSITIONS + PICTURE_TAIL.size());
constexpr char OVERFLOW_MARK = '%';
constexpr std::uint64_t ROUND_UP_DIGIT = 5;

// The value in units of its last decimal, |value| * 10^8: first cut to the
// sixteen digits down to the ninth decimal, then rounded half up by that digit
// (so a value whose sixteen digits end in 5 there rounds up, whatever lies
// below in binary), which is adding half a unit to the sixteen digits before
// cutting them.  A carry may add an integer digit.
std::uint64_t RoundedToDecimals(const DecimalInteger& d) {
  // Digit positions of the sixteen below the ninth decimal, which are dropped.
  const int dropped = SIGNIFICANT_DIGITS - 1 - d.exponent - (DECIMAL_POSITIONS + 1);
  if (dropped >= SIGNIFICANT_DIGITS) return 0;
  return DividedByTenToThe(d.digits + ROUND_UP_DIGIT * TenToThe(dropped), dropped + 1);
}

// The integer digits that end at the point, at[0] .. at[2], with blanks for
// leading zeros and the minus sign before the first digit.
void PutIntegerDigits(char* at, std::uint64_t integer, bool negative) {
  constexpr std::uint64_t HUNDRED = 100;
  const auto digit = [](std::uint64_t value) { return static_cast<char>('0' + value); };
  at[0] = integer >= HUNDRED ? digit(integer / HUNDRED) : ' ';
  at[1] = integer >= DECIMAL_BASE ? digit(integer / DECIMAL_BASE % DECIMAL_BASE) : ' ';
  at[2] = digit(integer % DECIMAL_BASE);
  if (negative) at[integer >= DECIMAL_BASE ? 0 : 1] = '-';
}

// "%", the short form without its blank sign, one blank and the picture's tail;
// no report prints one, so it may take the way round through a copy.
void WriteOverflow(TextCursor& text, double value) {
  const NumberText shortForm = ShortForm(value);
  std::string_view digits = shortForm.View();
  if (digits.front() == ' ') digits.remove_prefix(1);
  text.Append(OVERFLOW_MARK);
  text.Append(digits);
  text.Append(' ');
  text.Append(PICTURE_TAIL);
}
}  // namespace

void WritePictureText(TextCursor& text, double value) {
  if (!std::isfinite(value)) return WriteOverflow(text, value);
  const DecimalInteger d = SignificantInteger(value);
  // A minus sign takes one of the integer positions.
  const int integerRoom = INTEGER_POSITIONS - (d.negative ? 1 : 0);
  // Four integer digits or more never fit, however the rounding goes.
  if (d.exponent >= integerRoom) return WriteOverflow(text, value);
  const std::uint64_t units = RoundedToDecimals(d);
  const std::uint64_t integer = units / EIGHT_DIGITS_END;
  if (integer >= TenToThe(integerRoom)) return WriteOverflow(text, value);
  // The field starts as blanks and a point; the integer digits end at the point,
  // with the sign before them.
  char* at = text.Room();
  std::memcpy(at, BLANK_PICTURE.data(), BLANK_PICTURE.size());
  PutIntegerDigits(at, integer, d.negative);
  WriteEightDigits(at + INTEGER_POSITIONS + 1,
                   static_cast<std::uint32_t>(units % EIGHT_DIGITS_END));
  text.Grow(BLANK_PICTURE.size());
}

NumberText PictureText(double value) {
  return NumberText::Made([value](TextCursor& text) { WritePictureText(text, value); });
}

}  // namespace zg
