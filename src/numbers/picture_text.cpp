#include "numbers/picture_text.h"

#include <array>
#include <cmath>
#include <string_view>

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

// A carry digit, the integer positions and the decimals, with one decimal more
// that only decides the rounding.
constexpr std::size_t FIXED_POINT_ROOM = 1 + INTEGER_POSITIONS + DECIMAL_POSITIONS + 1;

// The value's digits in fixed point, rounded to DECIMAL_POSITIONS decimals: a
// carry out of the leading digit adds a new leading 1.  The value's integer part
// has at most INTEGER_POSITIONS digits.
class FixedPoint {
 public:
  explicit FixedPoint(const DecimalDigits& d) {
    const int integerLength = d.exponent >= 0 ? d.exponent + 1 : 0;
    digits_.fill('0');
    begin_ = 1;
    end_ = begin_ + integerLength + DECIMAL_POSITIONS + 1;
    // Digit i of the value stands at begin_ + integerLength + (i - exponent - 1).
    for (int i = 0; i < SIGNIFICANT_DIGITS; ++i) {
      const int at = begin_ + integerLength - d.exponent - 1 + i;
      if (at >= begin_ && at < end_) digits_[static_cast<std::size_t>(at)] = d.digits[i];
    }
    RoundOffLastDigit();
    integerEnd_ = end_ - DECIMAL_POSITIONS;
  }

  // The integer digits without leading zeros; "0" when nothing is left.
  std::string_view Integer() const {
    if (begin_ == integerEnd_) return "0";
    int first = begin_;
    while (first < integerEnd_ - 1 && digits_[static_cast<std::size_t>(first)] == '0') ++first;
    return Piece(first, integerEnd_);
  }
  std::string_view Decimals() const { return Piece(integerEnd_, end_); }

 private:
  void RoundOffLastDigit() {
    bool roundUp = digits_[static_cast<std::size_t>(--end_)] >= ROUND_UP_DIGIT;
    for (int at = end_ - 1; roundUp && at >= begin_; --at) {
      char& digit = digits_[static_cast<std::size_t>(at)];
      roundUp = digit == '9';
      digit = roundUp ? '0' : static_cast<char>(digit + 1);
    }
    if (roundUp) digits_[static_cast<std::size_t>(--begin_)] = '1';
  }
  std::string_view Piece(int from, int to) const {
    return {digits_.data() + from, static_cast<std::size_t>(to - from)};
  }

  std::array<char, FIXED_POINT_ROOM> digits_{};
  int begin_ = 0;
  int end_ = 0;
  int integerEnd_ = 0;
};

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
  const DecimalDigits d = SignificantDigits(value);
  // A minus sign takes one of the integer positions.
  const int integerRoom = INTEGER_POSITIONS - (d.negative ? 1 : 0);
  // Four integer digits or more never fit, however the rounding goes.
  if (d.exponent >= integerRoom) return OverflowText(value);
  const FixedPoint fixed(d);
  const std::string_view integer = fixed.Integer();
  if (static_cast<int>(integer.size()) > integerRoom) return OverflowText(value);
  const std::size_t fieldLength = (d.negative ? 1 : 0) + integer.size() + 1 + DECIMAL_POSITIONS;
  NumberText field;
  field.Append(FIELD_WIDTH - fieldLength, ' ');
  if (d.negative) field.Append('-');
  field.Append(integer);
  field.Append('.');
  field.Append(fixed.Decimals());
  field.Append(PICTURE_TAIL);
  return field;
}

}  // namespace zg
