// The short form and the picture form against stated examples, and the short
// form against an exact decimal expansion of many random binary values.
#include "numbers/number_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "numbers/picture_text.h"

namespace zg {
namespace {

struct TextCase {
  double value;
  const char* expected;
};

TEST(NumberToText, WritesTheStatedExamples) {
  const TextCase cases[] = {
      {0.0, " 0"},
      {-0.0, " 0"},
      {2415020, " 2415020"},
      {1e15, " 1000000000000000"},
      {1e16, " 1E+016"},
      {0.5, " .5"},
      {-0.25, "-.25"},
      {12.5, " 12.5"},
      {12.0, " 12"},
      {0.05, " 5E-002"},
      {0.0549, " 5.49E-002"},
      {1.5e-7, " 1.5E-007"},
      {0.1, " .1"},
      {std::nextafter(0.1, 0.0), " 9.999999999999999E-002"},
      {static_cast<float>(57.2957795), " 57.29578018188477"},
      {15.0f, " 15"},
      {1989.0f, " 1989"},
      {2451544.5, " 2451544.5"},
      {-3.0, "-3"},
      {999999999999999.0, " 999999999999999"},
      {-999999999999999.0, "-999999999999999"},
      {9999999999999998.0, " 9999999999999998"},
      {1e100, " 1E+100"},
      {1.25e-300, " 1.25E-300"},
      // Ties of the 17th digit go to the even neighbour.
      {1000000000000000.5, " 1000000000000000"},
      {1000000000000001.5, " 1000000000000002"},
      {-1000000000000002.5, "-1000000000000002"},
      // Never printed by a report, but never passed off as digits either.
      {std::numeric_limits<double>::infinity(), " inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), " nan"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberToText(c.value), c.expected) << "value " << c.value;
  }
}

TEST(NumberToText, NumberItemAddsExactlyOneBlank) {
  EXPECT_EQ(NumberItem(15), " 15 ");
  EXPECT_EQ(NumberItem(-0.25), "-.25 ");
  EXPECT_EQ(NumberItem(0.0549), " 5.49E-002 ");
}

TEST(TextToNumber, ReadsTypedDigits) {
  EXPECT_EQ(TextToNumber(""), 0);
  EXPECT_EQ(TextToNumber("07"), 7);
  EXPECT_EQ(TextToNumber("1989"), 1989);
  EXPECT_EQ(TextToNumber("0000"), 0);
  EXPECT_EQ(TextToNumber("9999"), 9999);
}

TEST(PictureText, LaysOutValuesInTheTwelveCharacterField) {
  const TextCase cases[] = {
      {0.0, "  0.00000000  "},
      {-0.0, "  0.00000000  "},
      {0.0549, "  0.05490000  "},
      {5.14533, "  5.14533000  "},
      {-0.5, " -0.50000000  "},
      {-12.25, "-12.25000000  "},
      {359.123456789, "359.12345679  "},
      {1.5e-7, "  0.00000015  "},
      {4.9e-9, "  0.00000000  "},
      {5e-9, "  0.00000001  "},
      // Rounding carries through every 9 into the integer part.
      {360.0 - 1e-12, "360.00000000  "},
      {9.999999999, " 10.00000000  "},
      {0.999999996, "  1.00000000  "},
      {static_cast<float>(0.0167), "  0.01670000  "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PictureText(c.value), c.expected) << "value " << c.value;
  }
}

TEST(PictureText, RoundsOnTheSixteenDigitsNotOnTheBinaryValue) {
  // 0.123456785 is held a little below its decimal text, but its 16 digits end
  // in ...785000000, and the 5 rounds the eighth decimal up.
  ASSERT_LT(0.123456785, 0.123456785L);
  EXPECT_EQ(PictureText(0.123456785), "  0.12345679  ");
}

TEST(PictureText, OverflowsIntoThePercentForm) {
  const TextCase cases[] = {
      {1000.5, "%1000.5   "},
      {-123.4, "%-123.4   "},
      {999.999999996, "%999.999999996   "},
      {-99.999999996, "%-99.999999996   "},
      {1e20, "%1E+020   "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PictureText(c.value), c.expected) << "value " << c.value;
  }
}

// ---------------------------------------------------------------------------
// An independent short form: the exact decimal expansion of the binary value,
// computed with plain big-integer arithmetic, rounded to 16 digits by hand.

constexpr std::uint32_t LIMB_BASE = 1000000000;  // nine decimal digits per limb
constexpr int MANTISSA_BITS = 53;

// Little-endian limbs of a non-negative integer.
using BigInteger = std::vector<std::uint32_t>;

void Multiply(BigInteger& n, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (auto& limb : n) {
    std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product % LIMB_BASE);
    carry = product / LIMB_BASE;
  }
  while (carry != 0) {
    n.push_back(static_cast<std::uint32_t>(carry % LIMB_BASE));
    carry /= LIMB_BASE;
  }
}

std::string DecimalText(const BigInteger& n) {
  std::string text = std::to_string(n.back());
  for (auto it = n.rbegin() + 1; it != n.rend(); ++it) {
    std::string limb = std::to_string(*it);
    text += std::string(9 - limb.size(), '0') + limb;
  }
  return text;
}

// All digits of a positive finite value; the first digit stands for 10^power.
struct ExactDecimal {
  std::string digits;
  int power;
};

ExactDecimal ExpandExactly(double magnitude) {
  int binaryExponent = 0;
  double fraction = std::frexp(magnitude, &binaryExponent);
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, MANTISSA_BITS));
  int twos = binaryExponent - MANTISSA_BITS;  // magnitude = mantissa * 2^twos
  BigInteger n{static_cast<std::uint32_t>(mantissa % LIMB_BASE),
               static_cast<std::uint32_t>(mantissa / LIMB_BASE % LIMB_BASE),
               static_cast<std::uint32_t>(mantissa / LIMB_BASE / LIMB_BASE)};
  while (n.size() > 1 && n.back() == 0) n.pop_back();
  // 2^-k = 5^k / 10^k, so a negative exponent becomes a decimal shift.
  for (int i = 0; i < std::abs(twos); ++i) Multiply(n, twos > 0 ? 2 : 5);
  std::string digits = DecimalText(n);
  int shift = twos < 0 ? twos : 0;
  return {digits, static_cast<int>(digits.size()) - 1 + shift};
}

ExactDecimal RoundToSixteen(ExactDecimal d) {
  constexpr std::size_t KEPT = 16;
  if (d.digits.size() <= KEPT) {
    d.digits.resize(KEPT, '0');
    return d;
  }
  std::string kept = d.digits.substr(0, KEPT);
  char first = d.digits[KEPT];
  bool restZero = d.digits.find_first_not_of('0', KEPT + 1) == std::string::npos;
  bool odd = (kept.back() - '0') % 2 == 1;
  bool up = first > '5' || (first == '5' && (!restZero || odd));
  if (up) {
    int i = KEPT - 1;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    if (i < 0) {
      kept = "1" + kept.substr(0, KEPT - 1);
      ++d.power;
    } else {
      ++kept[i];
    }
  }
  d.digits = kept;
  return d;
}

std::string ReferenceShortForm(double value) {
  if (value == 0) return " 0";
  std::string sign = value < 0 ? "-" : " ";
  double magnitude = std::fabs(value);
  ExactDecimal d = RoundToSixteen(ExpandExactly(magnitude));
  std::string trimmed = d.digits.substr(0, d.digits.find_last_not_of('0') + 1);
  if (magnitude >= 0.1 && magnitude < 1e16) {
    // Digit i stands for 10^(power - i).
    std::string before;
    std::string after;
    for (int i = 0; i < static_cast<int>(trimmed.size()) || i <= d.power; ++i) {
      char digit = i < static_cast<int>(trimmed.size()) ? trimmed[i] : '0';
      (d.power - i >= 0 ? before : after) += digit;
    }
    if (d.power < 0) after = std::string(-d.power - 1, '0') + after;
    return sign + before + (after.empty() ? "" : "." + after);
  }
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "E%c%03d", d.power < 0 ? '-' : '+', std::abs(d.power));
  std::string rest = trimmed.substr(1);
  return sign + trimmed.substr(0, 1) + (rest.empty() ? "" : "." + rest) + exponent;
}

TEST(NumberToText, ReferenceAgreesOnStatedExamples) {
  // Guards the oracle itself before it judges random values.
  EXPECT_EQ(ReferenceShortForm(static_cast<float>(57.2957795)), " 57.29578018188477");
  EXPECT_EQ(ReferenceShortForm(std::nextafter(0.1, 0.0)), " 9.999999999999999E-002");
  EXPECT_EQ(ReferenceShortForm(1e16), " 1E+016");
  EXPECT_EQ(ReferenceShortForm(1000000000000000.5), " 1000000000000000");
  EXPECT_EQ(ReferenceShortForm(-0.25), "-.25");
}

// Random values spread over decades around both notation boundaries.
std::vector<double> RandomValues() {
  std::mt19937_64 random(20240229);
  std::uniform_real_distribution<double> decade(-12.0, 20.0);
  std::uniform_real_distribution<double> unit(1.0, 10.0);
  std::uniform_int_distribution<std::int64_t> big(1000000000000000, 9007199254740991);
  std::vector<double> values;
  for (int i = 0; i < 20000; ++i) {
    double v = unit(random) * std::pow(10.0, std::floor(decade(random)));
    double sign = (i % 2 == 0) ? 1.0 : -1.0;
    values.push_back(sign * v);
    values.push_back(sign * static_cast<float>(v));
    // Whole numbers and halves with 16 digits: exact or exact ties.
    values.push_back(sign * static_cast<double>(big(random)));
    const auto eighth = big(random) / 8;
    values.push_back(sign * (static_cast<double>(eighth) + 0.5));
  }
  // Powers of ten, where the digit count changes, and the extremes of the type.
  for (int power = -320; power <= 308; ++power) values.push_back(std::pow(10.0, power));
  values.insert(values.end(), {DBL_MAX, -DBL_MAX, DBL_MIN, std::nextafter(DBL_MIN, 0.0),
                               std::numeric_limits<double>::denorm_min(), 1e22, 1e23});
  for (double edge : {0.1, 1e16, 1e15, 1.0}) {
    double below = edge;
    double above = edge;
    float belowF = static_cast<float>(edge);
    float aboveF = belowF;
    for (int i = 0; i < 50; ++i) {
      values.insert(values.end(), {below, above, belowF, aboveF, -below, -aboveF});
      below = std::nextafter(below, 0.0);
      above = std::nextafter(above, HUGE_VAL);
      belowF = std::nextafter(belowF, 0.0f);
      aboveF = std::nextafter(aboveF, HUGE_VALF);
    }
  }
  return values;
}

TEST(NumberToText, AgreesWithExactExpansionForRandomValues) {
  int failures = 0;
  for (double v : RandomValues()) {
    std::string expected = ReferenceShortForm(v);
    std::string actual = NumberToText(v);
    if (actual != expected && ++failures <= 10) {
      ADD_FAILURE() << std::hexfloat << v << ": got \"" << actual << "\", expected \"" << expected
                    << "\"";
    }
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace zg
