#include "numbers/decimal_digits.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace zg {
namespace {
// "d.ddddddddddddddde-ddd": 16 digits, point, exponent of up to 3 digits.
constexpr std::size_t SCIENTIFIC_BUFFER_SIZE = 32;
constexpr int DECIMAL_BASE = 10;

__extension__ using Wide = unsigned __int128;
constexpr int WIDE_BITS = 128;

// The largest power of ten whose product with a 53-bit mantissa fits the wide type.
constexpr int LARGEST_SCALE = 22;
constexpr std::array<Wide, LARGEST_SCALE + 1> POWERS_OF_TEN = [] {
  std::array<Wide, LARGEST_SCALE + 1> powers{};
  Wide power = 1;
  for (Wide& entry : powers) {
    entry = power;
    power *= DECIMAL_BASE;
  }
  return powers;
}();
constexpr Wide SIXTEEN_DIGITS_START = POWERS_OF_TEN[SIGNIFICANT_DIGITS - 1];
constexpr Wide SIXTEEN_DIGITS_END = POWERS_OF_TEN[SIGNIFICANT_DIGITS];

// Sixteen digits fit a 64-bit integer, and each half of them a 32-bit one; they
// are written two at a time from a table of the hundred pairs.
constexpr std::uint64_t HALF_SPLIT = 100000000;
constexpr int HALF_DIGITS = 8;
constexpr std::size_t PAIR_BASE = 100;
constexpr std::array<char, 2 * PAIR_BASE> DIGIT_PAIRS = [] {
  std::array<char, 2 * PAIR_BASE> pairs{};
  for (std::size_t pair = 0; pair < PAIR_BASE; ++pair) {
    pairs[2 * pair] = static_cast<char>('0' + pair / DECIMAL_BASE);
    pairs[2 * pair + 1] = static_cast<char>('0' + pair % DECIMAL_BASE);
  }
  return pairs;
}();

void SetHalf(char* digits, std::uint32_t half) {
  for (int at = HALF_DIGITS - 2; at >= 0; at -= 2, half /= PAIR_BASE) {
    const std::size_t pair = half % PAIR_BASE;
    digits[at] = DIGIT_PAIRS[2 * pair];
    digits[at + 1] = DIGIT_PAIRS[2 * pair + 1];
  }
}

void SetDigits(DecimalDigits& result, std::uint64_t digits) {
  SetHalf(result.digits.data(), static_cast<std::uint32_t>(digits / HALF_SPLIT));
  SetHalf(result.digits.data() + HALF_DIGITS, static_cast<std::uint32_t>(digits % HALF_SPLIT));
}

// A double's fields: 52 stored mantissa bits, an 11-bit biased exponent.
constexpr int STORED_MANTISSA_BITS = 52;
constexpr std::uint64_t STORED_MANTISSA_MASK = (std::uint64_t{1} << STORED_MANTISSA_BITS) - 1;
constexpr int EXPONENT_MASK = 0x7FF;
constexpr int EXPONENT_BIAS = 1023;
// floor(k * log10(2)) as (k * 78913) >> 18, exact for every k a double has.
constexpr int LOG10_2_TIMES_2_18 = 78913;
constexpr int LOG10_2_SHIFT = 18;

// Exact integer arithmetic for the values reports print (below 2^53, down to
// about 10^-7): the magnitude is mantissa * 2^-shift, so its 16 digits are
// mantissa * 10^scale / 2^shift rounded half to even.  False for any other value.
bool DigitsByIntegers(double magnitude, DecimalDigits& result) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>(bits >> STORED_MANTISSA_BITS) & EXPONENT_MASK;
  if (biased == 0) return false;  // subnormal: far below anything printed
  const std::uint64_t mantissa =
      (bits & STORED_MANTISSA_MASK) | (std::uint64_t{1} << STORED_MANTISSA_BITS);
  const int power = biased - EXPONENT_BIAS;  // 2^power <= magnitude < 2^(power + 1)
  const int shift = STORED_MANTISSA_BITS - power;
  if (shift <= 0 || shift >= WIDE_BITS) return false;
  // The decimal exponent is this or one more; the digit count tells which.
  int exponent = (power * LOG10_2_TIMES_2_18) >> LOG10_2_SHIFT;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int scale = SIGNIFICANT_DIGITS - 1 - exponent;
    if (scale < 0 || scale > LARGEST_SCALE) return false;
    const Wide scaled = Wide{mantissa} * POWERS_OF_TEN[static_cast<std::size_t>(scale)];
    Wide digits = scaled >> shift;
    if (digits >= SIXTEEN_DIGITS_END) {
      ++exponent;
      continue;
    }
    const Wide rest = scaled - (digits << shift);
    const Wide half = Wide{1} << (shift - 1);
    if (rest > half || (rest == half && (digits & 1) != 0)) ++digits;
    if (digits == SIXTEEN_DIGITS_END) {
      digits = SIXTEEN_DIGITS_START;
      ++exponent;
    }
    SetDigits(result, static_cast<std::uint64_t>(digits));
    result.exponent = exponent;
    return true;
  }
  return false;
}

// Any finite value, by the library's correctly rounded conversion.
void DigitsByLibrary(double magnitude, DecimalDigits& result) {
  std::array<char, SCIENTIFIC_BUFFER_SIZE> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                    std::chars_format::scientific, SIGNIFICANT_DIGITS - 1);
  (void)error;  // the buffer holds every finite double in this form
  // The first digit, the point, fifteen digits, "e", the exponent's sign and digits.
  const char* text = buffer.data();
  result.digits[0] = text[0];
  for (int i = 1; i < SIGNIFICANT_DIGITS; ++i) result.digits[i] = text[i + 1];
  const char* exponent = text + SIGNIFICANT_DIGITS + 2;
  const bool negativeExponent = *exponent++ == '-';
  int magnitudeOfExponent = 0;
  for (; exponent < end; ++exponent)
    magnitudeOfExponent = magnitudeOfExponent * DECIMAL_BASE + (*exponent - '0');
  result.exponent = negativeExponent ? -magnitudeOfExponent : magnitudeOfExponent;
}
}  // namespace

DecimalDigits SignificantDigits(double value) {
  DecimalDigits result;
  result.digits.fill('0');
  if (value == 0) return result;
  result.negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  if (!DigitsByIntegers(magnitude, result)) DigitsByLibrary(magnitude, result);
  return result;
}

}  // namespace zg
