#include "astro/julian_day.h"

#include <cmath>

namespace zg {
namespace {

// January and February count as months 13 and 14 of the year before, so that the
// leap day falls at the end of the counted year.
constexpr float LAST_SHIFTED_MONTH = 2;
constexpr double MONTHS_PER_YEAR = 12;
// The average month length that turns a shifted month number into whole days; a
// hair above 30.6 so that the floor never falls one day short.
constexpr double DAYS_PER_MONTH = 30.6001;
constexpr double DAYS_PER_JULIAN_YEAR = 365.25;
// Brings the day count onto the Julian day scale at 0 h UT.
constexpr double JULIAN_DAY_OFFSET = 1720994.5;
// The Gregorian correction: two days less one for each century year, plus one
// back for each fourth century year.
constexpr double YEARS_PER_CENTURY = 100;
constexpr double CENTURIES_PER_LEAP_CENTURY = 4;
constexpr double GREGORIAN_BASE_CORRECTION = 2;

}  // namespace

void ComputeJulianDay(const BirthData& birth, Ephemeris& eph) {
  double y = birth.year;
  double m = birth.month;
  if (birth.month <= LAST_SHIFTED_MONTH) {
    y = y - 1;
    m = m + MONTHS_PER_YEAR;
  }
  const double centuries = std::floor(y / YEARS_PER_CENTURY);
  const double gregorian =
      GREGORIAN_BASE_CORRECTION - centuries + std::floor(centuries / CENTURIES_PER_LEAP_CENTURY);
  eph.julianDay = std::floor(DAYS_PER_MONTH * (m + 1)) + std::floor(DAYS_PER_JULIAN_YEAR * y) +
                  double{birth.day} + JULIAN_DAY_OFFSET + gregorian;
  eph.julianCenturies = (eph.julianDay - EPOCH_JULIAN_DAY) / DAYS_PER_JULIAN_CENTURY;
}

}  // namespace zg
