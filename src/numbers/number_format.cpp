#include "numbers/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "numbers/decimal_digits.h"
#include "numbers/digit_writer.h"

namespace zg {
namespace {
constexpr char POSITIVE_SIGN = ' ';
constexpr char NEGATIVE_SIGN = '-';
// Positional notation covers magnitudes from 0.1 up to, not including, 10^16.
constexpr double LOWEST_POSITIONAL = 0.1;
constexpr double FIRST_SCIENTIFIC_ABOVE = 1e16;
constexpr int EXPONENT_WIDTH = 3;
// Whole numbers below this are their own 16 significant digits, written directly.
constexpr double WHOLE_FAST_LIMIT = 1e15;

void AppendDigits(TextCursor& text, std::uint64_t value, int count) {
  WriteDigits(text.Room(), value, count);
  text.Grow(static_cast<std::size_t>(count));
}

// The digits of a whole number below 10^16: a short one two at a time, a long
// one cut from its sixteen digits.
void AppendWholeDigits(TextCursor& text, std::uint64_t whole) {
  const int count = DigitCount(whole);
  if (whole < EIGHT_DIGITS_END) {
    WriteDigits(text.Room(), whole, count);
  } else {
    SixteenDigits(whole).CopyFrom(static_cast<int>(SixteenDigits::COUNT) - count, text.Room());
  }
  text.Grow(static_cast<std::size_t>(count));
}

// Integer digits, then the fraction without trailing zeros; a bare point is left
// out, and a value below 1 has no 0 before its point (its exponent is then -1, as
// it is at least 0.1).
void AppendPositional(TextCursor& text, const DecimalInteger& d) {
  const SixteenDigits digits(d.digits);
  const int integerDigits = d.exponent + 1;
  const int significant = digits.SignificantCount();
  char* at = text.Room();
  digits.CopyFrom(0, at);
  if (significant <= integerDigits) {
    text.Grow(static_cast<std::size_t>(integerDigits));
    return;
  }
  at[integerDigits] = '.';
  digits.CopyFrom(integerDigits, at + integerDigits + 1);
  text.Grow(static_cast<std::size_t>(significant) + 1);
}

// The first digit, the point and the rest without trailing zeros (left out when
// nothing remains), then "E", the exponent's sign and three exponent digits.
void AppendScientific(TextCursor& text, const DecimalInteger& d) {
  const SixteenDigits digits(d.digits);
  const int significant = digits.SignificantCount();
  char* at = text.Room();
  at[0] = digits.At(0);
  if (significant > 1) {
    at[1] = '.';
    digits.CopyFrom(1, at + 2);
    text.Grow(static_cast<std::size_t>(significant) + 1);
  } else {
    text.Grow(1);
  }
  text.Append('E');
  text.Append(d.exponent < 0 ? '-' : '+');
  AppendDigits(text, static_cast<std::uint64_t>(std::abs(d.exponent)), EXPONENT_WIDTH);
}

// Most numbers a report prints are small whole numbers, whose short form is the
// sign and the integer digits; true when the value was one and has been written.
bool AppendWhole(TextCursor& text, double value) {
  const double magnitude = std::fabs(value);
  if (!(magnitude < WHOLE_FAST_LIMIT)) return false;
  // Below 10^15 the signed conversions, single instructions, are exact.
  const auto whole = static_cast<std::int64_t>(magnitude);
  if (static_cast<double>(whole) != magnitude) return false;
  text.Append(value < 0 ? NEGATIVE_SIGN : POSITIVE_SIGN);
  AppendWholeDigits(text, static_cast<std::uint64_t>(whole));
  return true;
}

}  // namespace

void WriteShortForm(TextCursor& text, double value) {
  if (AppendWhole(text, value)) return;
  // Neither occurs in any report; they are written the library's way, never as
  // digits that would pass for a result.
  if (!std::isfinite(value)) {
    text.Append(value < 0 ? NEGATIVE_SIGN : POSITIVE_SIGN);
    text.Append(std::isnan(value) ? "nan" : "inf");
    return;
  }
  const DecimalInteger digits = SignificantInteger(value);
  const double magnitude = std::fabs(value);
  text.Append(digits.negative ? NEGATIVE_SIGN : POSITIVE_SIGN);
  if (magnitude >= LOWEST_POSITIONAL && magnitude < FIRST_SCIENTIFIC_ABOVE) {
    AppendPositional(text, digits);
  } else {
    AppendScientific(text, digits);
  }
}

void WriteNumberItem(TextCursor& text, double value) {
  WriteShortForm(text, value);
  text.Append(' ');
}

NumberText ShortForm(double value) {
  return NumberText::Made([value](TextCursor& text) { WriteShortForm(text, value); });
}

std::string NumberToText(double value) { return ShortForm(value).String(); }

NumberText NumberItem(double value) {
  return NumberText::Made([value](TextCursor& text) { WriteNumberItem(text, value); });
}

double TextToNumber(std::string_view digits) {
  double value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

}  // namespace zg
