// The division by a power of ten that the picture form rounds with, against the
// plain division, where a wrong reciprocal or shift would first show: on both sides
// of every multiple of the divisor near the ends of the range it takes.
#include "numbers/digit_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace zg {
namespace {

TEST(DividedByTenToThe, AgreesWithDivisionAtEveryQuotientStepNearTheRangeEnds) {
  for (int exponent = 0; exponent <= LARGEST_POWER_OF_TEN; ++exponent) {
    const std::uint64_t divisor = TenToThe(exponent);
    const std::uint64_t lastMultiple = (DIVIDEND_END - 1) / divisor * divisor;
    for (std::uint64_t multiple : {divisor, lastMultiple, lastMultiple - divisor}) {
      if (multiple == 0) continue;
      for (std::uint64_t value : {multiple - 1, multiple, multiple + 1}) {
        if (value >= DIVIDEND_END) continue;
        EXPECT_EQ(DividedByTenToThe(value, exponent), value / divisor)
            << value << " / 10^" << exponent;
      }
    }
    EXPECT_EQ(DividedByTenToThe(DIVIDEND_END - 1, exponent), (DIVIDEND_END - 1) / divisor);
    EXPECT_EQ(DividedByTenToThe(0, exponent), 0u);
  }
}

TEST(DividedByTenToThe, AgreesWithDivisionOnRandomValues) {
  std::mt19937_64 random(4714);
  std::uniform_int_distribution<std::uint64_t> value(0, DIVIDEND_END - 1);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t dividend = value(random);
    const int exponent = i % (LARGEST_POWER_OF_TEN + 1);
    ASSERT_EQ(DividedByTenToThe(dividend, exponent), dividend / TenToThe(exponent))
        << dividend << " / 10^" << exponent;
  }
}

}  // namespace
}  // namespace zg
