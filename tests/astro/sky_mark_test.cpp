// What a true-sky printout adds to the birth date; classic pages add nothing.
#include "astro/sky_mark.h"

#include <gtest/gtest.h>

namespace zg {
namespace {

TEST(SkyMark, NamesTheInstantAndTheSkyOnTrueSkyPagesOnly) {
  // Time and zone offset are both in minutes: 21 * 60 + 17 with offset 60 prints 21:17 UT+01:00,
  // the clock time unconverted. An offset of -330 prints -05:30, one minus sign covering hours and
  // minutes. A true-sky birth without a time prints 00:00 UT.
  const struct {
    SkyKind sky;
    std::optional<BirthTime> time;
    const char* expected;
  } cases[] = {
      {SkyKind::CLASSIC, std::nullopt, ""},
      {SkyKind::SWISS_EPHEMERIS_FILES, std::nullopt, " at 00:00 UT, true sky"},
      {SkyKind::SWISS_EPHEMERIS_FILES, BirthTime{20 * 60 + 17, 0}, " at 20:17 UT, true sky"},
      {SkyKind::SWISS_EPHEMERIS_ANALYTICAL, BirthTime{21 * 60 + 17, 60},
       " at 21:17 UT+01:00, true sky"},
      {SkyKind::SWISS_EPHEMERIS_FILES, BirthTime{23 * 60 + 59, -(5 * 60 + 30)},
       " at 23:59 UT-05:30, true sky"},
  };
  for (const auto& c : cases) {
    BirthData birth{1969, 7, 20, "X"};
    birth.time = c.time;
    EXPECT_EQ(SkyMark(birth, c.sky), c.expected);
  }
}

}  // namespace
}  // namespace zg
