// The sixteen significant digits and the picture form against a plain reference
// built on the library's correctly rounded scientific conversion, on hard values
// and on many random ones over the ranges the reports print.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "numbers/decimal_digits.h"
#include "numbers/number_format.h"
#include "numbers/picture_text.h"

namespace zg {
namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();
constexpr double SMALLEST = std::numeric_limits<double>::denorm_min();
constexpr double LARGEST = std::numeric_limits<double>::max();

struct ReferenceDigits {
  bool negative = false;
  std::string digits = std::string(16, '0');
  int exponent = 0;
};

// "d.ddddddddddddddde+XX" from the library, taken apart.
ReferenceDigits LibraryDigits(double value) {
  ReferenceDigits d;
  if (value == 0) return d;
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, 15);
  const std::string text(buffer, result.ptr);
  d.negative = std::signbit(value);
  d.digits = text.substr(0, 1) + text.substr(2, 15);
  d.exponent = std::stoi(text.substr(text.find('e') + 1));
  return d;
}

std::string ShortFormWithoutBlank(double value) {
  std::string text = NumberToText(value);
  return text[0] == ' ' ? text.substr(1) : text;
}

// The picture by hand: the digits from the hundreds down to the ninth decimal as
// text, rounded half up on that ninth decimal with a carry done digit by digit.
std::string ReferencePicture(double value) {
  std::string overflow = "%" + ShortFormWithoutBlank(value) + "   ";
  if (!std::isfinite(value)) return overflow;
  const ReferenceDigits d = LibraryDigits(value);
  if (d.exponent > 2) return overflow;
  std::string fixed;
  for (int power = 2; power >= -9; --power) {
    const int index = d.exponent - power;
    fixed += index >= 0 && index < 16 ? d.digits[index] : '0';
  }
  bool carry = fixed.back() >= '5';
  fixed.pop_back();
  for (int i = static_cast<int>(fixed.size()) - 1; carry && i >= 0; --i) {
    carry = fixed[i] == '9';
    fixed[i] = carry ? '0' : static_cast<char>(fixed[i] + 1);
  }
  if (carry) fixed.insert(0, "1");
  std::string integer = fixed.substr(0, fixed.size() - 8);
  integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
  const std::string text = (d.negative ? "-" : "") + integer + "." + fixed.substr(fixed.size() - 8);
  if (text.size() > 12) return overflow;
  return std::string(12 - text.size(), ' ') + text + "  ";
}

// Values where a fault would show: ties of the ninth decimal, carries into a new
// integer digit and out of the field, negatives that round to zero, the notation
// and width boundaries, powers of ten, subnormals, the extremes and non-finites.
std::vector<double> HardValues() {
  std::vector<double> values = {
      0.0,
      -0.0,
      0.123456785,
      0.000000005,
      -0.000000005,
      0.0000000049,
      -0.0000000049,
      1.000000005,
      359.999999995,
      999.999999995,
      999.99999999,
      99.999999995,
      -99.999999995,
      -99.99999999,
      9.9999999995,
      -1e-12,
      -1e-300,
      0.1,
      0.09999999995,
      0.0999999999,
      1e16,
      1e15,
      1e-9,
      1e-8,
      1e-10,
      1.0,
      10.0,
      100.0,
      1000.0,
      -10.0,
      -100.0,
      1e22,
      1e23,
      1e-300,
      SMALLEST,
      -SMALLEST,
      LARGEST,
      -LARGEST,
      INF,
      -INF,
      NAN_VALUE,
      2.5e-9,
      static_cast<float>(0.0167),
      static_cast<float>(359.99999),
      0.5,
      -0.5,
  };
  for (double edge : {0.1, 1e16, 1.0, 100.0, 1000.0, 1e-8, std::numeric_limits<double>::min()}) {
    double below = edge;
    double above = edge;
    for (int i = 0; i < 4; ++i) {
      values.insert(values.end(), {below, above, -below, -above});
      below = std::nextafter(below, 0.0);
      above = std::nextafter(above, INF);
    }
  }
  return values;
}

// Random values like the tables' figures: angles, distances and small quantities
// of either sign, their float roundings, and values next to a tie of the ninth
// decimal.
std::vector<double> ReportRangeValues() {
  std::mt19937_64 random(19890723);
  std::uniform_real_distribution<double> angle(-360.0, 1100.0);
  std::uniform_real_distribution<double> decade(-12.0, 3.0);
  std::uniform_real_distribution<double> unit(1.0, 10.0);
  std::uniform_int_distribution<std::int64_t> nanos(0, 999999999999);
  std::vector<double> values;
  for (int i = 0; i < 50000; ++i) {
    const double sign = i % 2 == 0 ? 1.0 : -1.0;
    const double small = sign * unit(random) * std::pow(10.0, std::floor(decade(random)));
    const double wide = angle(random);
    const double tie = sign * (static_cast<double>(nanos(random)) + 0.5) / 1e9;
    values.insert(values.end(), {small, static_cast<float>(small), wide, static_cast<float>(wide),
                                 tie, std::nextafter(tie, 0.0), std::nextafter(tie, sign * INF)});
  }
  return values;
}

void ExpectSameDigits(double value, int& failures) {
  const ReferenceDigits expected = LibraryDigits(value);
  const DecimalInteger integer = SignificantInteger(value);
  const bool inRange = integer.digits == 0 ? value == 0
                                           : integer.digits >= 1000000000000000 &&
                                                 integer.digits < 10000000000000000;
  const std::string integerDigits =
      integer.digits == 0 ? std::string(16, '0') : std::to_string(integer.digits);
  const bool same = inRange && integerDigits == expected.digits &&
                    integer.exponent == expected.exponent && integer.negative == expected.negative;
  if (!same && ++failures <= 10) {
    ADD_FAILURE() << std::hexfloat << value << ": got " << integer.digits << "e" << integer.exponent
                  << ", expected " << expected.digits << "e" << expected.exponent;
  }
}

TEST(SignificantInteger, AgreesWithTheLibraryOnHardRandomAndArbitraryValues) {
  std::vector<double> values = HardValues();
  const std::vector<double> reportRange = ReportRangeValues();
  values.insert(values.end(), reportRange.begin(), reportRange.end());
  // Any finite double at all, from random bit patterns.
  std::mt19937_64 random(20261220);
  for (int i = 0; i < 100000; ++i) {
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) values.push_back(value);
  }
  int failures = 0;
  for (double value : values) {
    if (std::isfinite(value)) ExpectSameDigits(value, failures);
  }
  EXPECT_EQ(failures, 0);
}

TEST(PictureText, ReferenceAgreesOnStatedExamples) {
  // Guards the reference itself before it judges the other values.
  EXPECT_EQ(ReferencePicture(359.123456789), "359.12345679  ");
  EXPECT_EQ(ReferencePicture(-4.9e-9), " -0.00000000  ");
  EXPECT_EQ(ReferencePicture(0.123456785), "  0.12345679  ");
  EXPECT_EQ(ReferencePicture(-99.999999996), "%-99.999999996   ");
  EXPECT_EQ(ReferencePicture(999.999999995), "%999.9999999950001   ");
  EXPECT_EQ(ReferencePicture(99.999999995), "100.00000000  ");
}

TEST(PictureText, AgreesWithTheReferenceOnHardAndRandomValues) {
  std::vector<double> values = HardValues();
  const std::vector<double> reportRange = ReportRangeValues();
  values.insert(values.end(), reportRange.begin(), reportRange.end());
  int failures = 0;
  for (double value : values) {
    const std::string expected = ReferencePicture(value);
    const std::string actual(PictureText(value).View());
    if (actual != expected && ++failures <= 10) {
      ADD_FAILURE() << std::hexfloat << value << ": got \"" << actual << "\", expected \""
                    << expected << "\"";
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(PictureText, WritesNonFiniteValuesInThePercentForm) {
  EXPECT_EQ(PictureText(INF), "%inf   ");
  EXPECT_EQ(PictureText(-INF), "%-inf   ");
  EXPECT_EQ(PictureText(NAN_VALUE), "%nan   ");
}

}  // namespace
}  // namespace zg
