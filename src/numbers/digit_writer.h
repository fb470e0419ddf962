#pragma once
// Decimal digits of 64-bit integers written straight into a buffer, two at a time,
// so that no form builds a digit string only to copy pieces of it.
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

// The number of decimal digits of the value; 1 for zero.
constexpr int DigitCount(std::uint64_t value) {
  // Setting the lowest bit changes no count (no power of ten above 1 is odd) and
  // makes zero count as one digit.  floor(bits * log10(2)) is the count or one less.
  constexpr int LOG10_2_TIMES_4096 = 1233;
  constexpr int LOG10_2_SHIFT = 12;
  const std::uint64_t odd = value | 1;
  const int below = (std::bit_width(odd) * LOG10_2_TIMES_4096) >> LOG10_2_SHIFT;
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
}  // namespace digit_writer_detail

// The lowest `count` decimal digits of the value, leading zeros included, into
// at[0] .. at[count - 1].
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

}  // namespace zg
