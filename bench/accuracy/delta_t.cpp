#include "delta_t.h"

#include <array>

namespace zg {
namespace {

// One span of the fit: from firstYear on, Delta T is a polynomial in
// t = year - originYear; coefficients in seconds, lowest power first.
struct DeltaTSpan {
  double firstYear;
  double originYear;
  std::array<double, 6> coefficients;
};

// Espenak and Meeus (2006), the spans that cover 1900 to 2005.
constexpr std::array<DeltaTSpan, 5> DELTA_T_SPANS = {{
    {1900, 1900, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197, 0}},
    {1920, 1920, {21.20, 0.84493, -0.076100, 0.0020936, 0, 0}},
    {1941, 1950, {29.07, 0.407, -1 / 233.0, 1 / 2547.0, 0, 0}},
    {1961, 1975, {45.45, 1.067, -1 / 260.0, -1 / 718.0, 0, 0}},
    {1986, 2000, {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599}},
}};

constexpr double SECONDS_PER_DAY = 86400.0;
constexpr double DAYS_PER_JULIAN_YEAR = 365.25;
// Julian date (TT) of J2000.0, 2000 January 1.5, close enough to the year 2000.0
// for a quantity that changes by less than a second a year.
constexpr double J2000_JULIAN_DATE = 2451545.0;
constexpr double J2000_YEAR = 2000.0;

}  // namespace

double DeltaTSeconds(double year) {
  const DeltaTSpan* span = &DELTA_T_SPANS.front();
  for (const DeltaTSpan& candidate : DELTA_T_SPANS) {
    if (year >= candidate.firstYear) span = &candidate;
  }
  const double t = year - span->originYear;
  double value = 0;
  for (auto c = span->coefficients.rbegin(); c != span->coefficients.rend(); ++c) {
    value = value * t + *c;
  }
  return value;
}

double TerrestrialTime(double julianDateUt) {
  const double year = J2000_YEAR + (julianDateUt - J2000_JULIAN_DATE) / DAYS_PER_JULIAN_YEAR;
  return julianDateUt + DeltaTSeconds(year) / SECONDS_PER_DAY;
}

}  // namespace zg
