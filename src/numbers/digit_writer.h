#pragma once
// Decimal digits of 64-bit integers written straight into a buffer, eight or two at
// a time, so that no form converts one digit at a time or builds a string only to
// copy pieces of it.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zg {

constexpr int DECIMAL_BASE = 10;

// Every power of ten a 64-bit integer holds, 10^0 to 10^19.
constexpr int LARGEST_POWER_OF_TEN = 19;
constexpr std::array<std::uint64_t, LARGEST_POWER_OF_TEN + 1> POWERS_OF_TEN = [] {
  std::array<std::uint64_t, LARGEST_POWER_OF_TEN + 1> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& entry : powers) {
    entry = power;
    power *= DECIMAL_BASE;
  }
  return powers;
}();

constexpr std::uint64_t TenToThe(int exponent) {
  return POWERS_OF_TEN[static_cast<std::size_t>(exponent)];
}

namespace digit_writer_detail {
// Dividing a value below 2^54 by d = 10^k, 2^(L - 1) < d <= 2^L, is multiplying it
// by M = ceil(2^(54 + L) / d) and shifting by 54 + L: M d exceeds 2^(54 + L) by
// less than d, so the product's error stays below value / 2^(54 + L) < 1 / d and
// never reaches the next whole quotient; M < 2^56 keeps the product in 128 bits.
__extension__ using WideProduct = unsigned __int128;
constexpr int DIVIDEND_BITS = 54;
struct Reciprocal {
  std::uint64_t multiplier = 0;
  int shift = 0;
};
constexpr std::array<Reciprocal, LARGEST_POWER_OF_TEN + 1> RECIPROCALS = [] {
  std::array<Reciprocal, LARGEST_POWER_OF_TEN + 1> reciprocals{};
  for (std::size_t k = 0; k < reciprocals.size(); ++k) {
    const std::uint64_t divisor = POWERS_OF_TEN[k];
    const int shift = DIVIDEND_BITS + static_cast<int>(std::bit_width(divisor - 1));
    const WideProduct power = WideProduct{1} << shift;
    reciprocals[k] = {static_cast<std::uint64_t>((power + divisor - 1) / divisor), shift};
  }
  return reciprocals;
}();
}  // namespace digit_writer_detail

// The largest value DividedByTenToThe takes.
constexpr std::uint64_t DIVIDEND_END = std::uint64_t{1} << digit_writer_detail::DIVIDEND_BITS;

// value / 10^exponent for a value below 2^54 (sixteen digits and more), exponent
// 0 to 19, by one multiplication instead of a division by a divisor known only
// at run time.
inline std::uint64_t DividedByTenToThe(std::uint64_t value, int exponent) {
  const digit_writer_detail::Reciprocal& reciprocal =
      digit_writer_detail::RECIPROCALS[static_cast<std::size_t>(exponent)];
  return static_cast<std::uint64_t>(
      (digit_writer_detail::WideProduct{value} * reciprocal.multiplier) >> reciprocal.shift);
}

// The number of decimal digits of the value; 1 for zero.
constexpr int DigitCount(std::uint64_t value) {
  // Setting the lowest bit changes no count (no power of ten above 1 is odd) and
  // makes zero count as one digit.  floor(bits * log10(2)) is the count or one less.
  constexpr int LOG10_2_TIMES_4096 = 1233;
  constexpr int LOG10_2_SHIFT = 12;
  const std::uint64_t odd = value | 1;
  const int below = (static_cast<int>(std::bit_width(odd)) * LOG10_2_TIMES_4096) >> LOG10_2_SHIFT;
  return below + (odd >= TenToThe(below) ? 1 : 0);
}

namespace digit_writer_detail {
constexpr std::size_t PAIR_BASE = 100;
constexpr std::array<char, 2 * PAIR_BASE> DIGIT_PAIRS = [] {
  std::array<char, 2 * PAIR_BASE> pairs{};
  for (std::size_t pair = 0; pair < PAIR_BASE; ++pair) {
    pairs[2 * pair] = static_cast<char>('0' + pair / DECIMAL_BASE);
    pairs[2 * pair + 1] = static_cast<char>('0' + pair % DECIMAL_BASE);
  }
  return pairs;
}();

// The eight digits of a value below 10^8 as the characters of one 64-bit word in
// memory order, by splitting it in halves, quarters and digits in all lanes at
// once: 10486 / 2^20 and 103 / 2^10 divide by 100 and by 10 exactly in this range.
constexpr std::uint64_t FOUR_DIGITS = 10000;
constexpr std::uint64_t HUNDRED = 100;
constexpr std::uint64_t DIVIDE_BY_100 = 10486;
constexpr int DIVIDE_BY_100_SHIFT = 20;
constexpr std::uint64_t DIVIDE_BY_10 = 103;
constexpr int DIVIDE_BY_10_SHIFT = 10;
constexpr std::uint64_t QUARTER_LANES = (std::uint64_t{0x7F} << 32) | 0x7F;
constexpr std::uint64_t DIGIT_LANES = 0x000F000F000F000F;
constexpr std::uint64_t ZERO_CHARACTERS = 0x3030303030303030;
constexpr int HALF_LANE_BITS = 32;
constexpr int QUARTER_LANE_BITS = 16;
constexpr int DIGIT_LANE_BITS = 8;

constexpr std::uint64_t PackedEightDigits(std::uint32_t value) {
  const std::uint64_t halves = value / FOUR_DIGITS | (value % FOUR_DIGITS) << HALF_LANE_BITS;
  const std::uint64_t upper = ((halves * DIVIDE_BY_100) >> DIVIDE_BY_100_SHIFT) & QUARTER_LANES;
  const std::uint64_t quarters = ((halves - HUNDRED * upper) << QUARTER_LANE_BITS) + upper;
  const std::uint64_t tens = ((quarters * DIVIDE_BY_10) >> DIVIDE_BY_10_SHIFT) & DIGIT_LANES;
  std::uint64_t digits = tens + ((quarters - DECIMAL_BASE * tens) << DIGIT_LANE_BITS);
  // The first digit is in the lowest byte, which only a little-endian word stores first.
  if constexpr (std::endian::native == std::endian::big) digits = __builtin_bswap64(digits);
  return digits + ZERO_CHARACTERS;
}
}  // namespace digit_writer_detail

constexpr int EIGHT_DIGITS = 8;
constexpr std::uint32_t EIGHT_DIGITS_END = 100000000;

// The eight digits of a value below 10^8, leading zeros included, into at[0] .. at[7].
inline void WriteEightDigits(char* at, std::uint32_t value) {
  const std::uint64_t digits = digit_writer_detail::PackedEightDigits(value);
  std::memcpy(at, &digits, EIGHT_DIGITS);
}

// The lowest `count` decimal digits of the value, leading zeros included, into
// at[0] .. at[count - 1]: for short numbers, where a pair at a time is cheapest.
inline void WriteDigits(char* at, std::uint64_t value, int count) {
  using digit_writer_detail::DIGIT_PAIRS;
  using digit_writer_detail::PAIR_BASE;
  char* end = at + count;
  for (; count >= 2; count -= 2, value /= PAIR_BASE) {
    end -= 2;
    std::memcpy(end, &DIGIT_PAIRS[2 * (value % PAIR_BASE)], 2);
  }
  if (count == 1) end[-1] = static_cast<char>('0' + value % DECIMAL_BASE);
}

// The sixteen digits of a value below 10^16 as characters, leading zeros included,
// with sixteen bytes more behind them, so that any run of them starting inside
// can be copied as one block of sixteen bytes.
class SixteenDigits {
 public:
  static constexpr std::size_t COUNT = 16;

  explicit SixteenDigits(std::uint64_t value) {
    const auto high = static_cast<std::uint32_t>(value / EIGHT_DIGITS_END);
    const auto low = static_cast<std::uint32_t>(value % EIGHT_DIGITS_END);
    WriteEightDigits(chars_.data(), high);
    WriteEightDigits(chars_.data() + EIGHT_DIGITS, low);
  }

  char At(int index) const { return chars_[static_cast<std::size_t>(index)]; }

  // How many digits are left without the trailing zeros; 0 for a zero value.
  int SignificantCount() const {
    const int lowCount = SignificantInWord(EIGHT_DIGITS);
    return lowCount > 0 ? EIGHT_DIGITS + lowCount : SignificantInWord(0);
  }

  // Digits from `first` on into to[0] .. to[15]; only those up to the sixteenth
  // are meaningful, the rest is room the caller leaves outside its text.
  void CopyFrom(int first, char* to) const { std::memcpy(to, chars_.data() + first, COUNT); }

 private:
  // The digits of one word that remain without its trailing zeros: a zero digit
  // is a zero byte once the characters' offset is taken off.
  int SignificantInWord(int first) const {
    std::uint64_t word = 0;
    std::memcpy(&word, chars_.data() + first, EIGHT_DIGITS);
    word -= digit_writer_detail::ZERO_CHARACTERS;
    if (word == 0) return 0;
    const int zeroBits = std::endian::native == std::endian::little ? std::countl_zero(word)
                                                                    : std::countr_zero(word);
    return EIGHT_DIGITS - zeroBits / digit_writer_detail::DIGIT_LANE_BITS;
  }

  std::array<char, 2 * COUNT> chars_{};
};

}  // namespace zg
