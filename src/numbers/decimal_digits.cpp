#include "numbers/decimal_digits.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "numbers/digit_writer.h"

namespace zg {
namespace {
// "d.ddddddddddddddde-ddd": 16 digits, point, exponent of up to 3 digits.
constexpr std::size_t SCIENTIFIC_BUFFER_SIZE = 32;

__extension__ using Wide = unsigned __int128;
constexpr int WIDE_BITS = 128;
constexpr Wide WIDE_HALF = Wide{1} << (WIDE_BITS - 1);

// The largest power of ten whose product with a 53-bit mantissa fits the wide type.
constexpr int LARGEST_SCALE = 22;
constexpr std::array<Wide, LARGEST_SCALE + 1> WIDE_POWERS_OF_TEN = [] {
  std::array<Wide, LARGEST_SCALE + 1> powers{};
  Wide power = 1;
  for (Wide& entry : powers) {
    entry = power;
    power *= DECIMAL_BASE;
  }
  return powers;
}();
constexpr std::uint64_t SIXTEEN_DIGITS_START = POWERS_OF_TEN[SIGNIFICANT_DIGITS - 1];
constexpr std::uint64_t SIXTEEN_DIGITS_END = POWERS_OF_TEN[SIGNIFICANT_DIGITS];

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
bool DigitsByIntegers(double magnitude, DecimalInteger& result) {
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
    const Wide scaled = Wide{mantissa} * WIDE_POWERS_OF_TEN[static_cast<std::size_t>(scale)];
    Wide digits = scaled >> shift;
    if (digits >= SIXTEEN_DIGITS_END) {
      ++exponent;
      continue;
    }
    // The bits cut off, moved to the top, against one half of the last digit.
    const Wide rest = scaled << (WIDE_BITS - shift);
    // Added without a branch, as the cut-off bits fall either way at random.
    digits += static_cast<unsigned>(rest > WIDE_HALF) |
              (static_cast<unsigned>(rest == WIDE_HALF) & static_cast<unsigned>(digits & 1));
    if (digits == SIXTEEN_DIGITS_END) {
      digits = SIXTEEN_DIGITS_START;
      ++exponent;
    }
    result.digits = static_cast<std::uint64_t>(digits);
    result.exponent = exponent;
    return true;
  }
  return false;
}

// Any finite value, by the library's correctly rounded conversion.
void DigitsByLibrary(double magnitude, DecimalInteger& result) {
  std::array<char, SCIENTIFIC_BUFFER_SIZE> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                    std::chars_format::scientific, SIGNIFICANT_DIGITS - 1);
  (void)error;  // the buffer holds every finite double in this form
  // The first digit, the point, fifteen digits, "e", the exponent's sign and digits.
  const char* text = buffer.data();
  std::uint64_t digits = static_cast<std::uint64_t>(text[0] - '0');
  for (int i = 1; i < SIGNIFICANT_DIGITS; ++i)
    digits = digits * DECIMAL_BASE + static_cast<std::uint64_t>(text[i + 1] - '0');
  result.digits = digits;
  const char* exponent = text + SIGNIFICANT_DIGITS + 2;
  const bool negativeExponent = *exponent++ == '-';
  int magnitudeOfExponent = 0;
  for (; exponent < end; ++exponent)
    magnitudeOfExponent = magnitudeOfExponent * DECIMAL_BASE + (*exponent - '0');
  result.exponent = negativeExponent ? -magnitudeOfExponent : magnitudeOfExponent;
}
}  // namespace

DecimalInteger SignificantInteger(double value) {
  DecimalInteger result;
  if (value == 0) return result;
  result.negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  if (!DigitsByIntegers(magnitude, result)) DigitsByLibrary(magnitude, result);
  return result;
}

}  // namespace zg
