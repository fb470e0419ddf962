#include "reading/ascendant_table.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/ephemeris.h"

namespace zg {
namespace {
constexpr double OBLIQUITY = 23.45;  // degrees, the tilt of the ecliptic
constexpr double LATITUDE = 40;      // degrees north, the table's place of birth
constexpr double RIGHT_ANGLE = 90;   // degrees
constexpr double DEGREES_PER_SIGN = 30;
constexpr double MINUTES_PER_SIGN = 120;  // the ascendant crosses a sign in two hours
constexpr double MINUTES_PER_HOUR = 60;
constexpr int HOURS_PER_ROW = 2;
constexpr int HOURS_PER_DAY = 24;

double Sine(double degrees) { return std::sin(degrees / DEGREES_PER_RADIAN); }

// The ascendant at 0:00 is the Sun's longitude less 90 degrees, corrected for
// latitude 40, brought into [0, 360).
float AscendantAngle(double sunLongitude) {
  float angle = static_cast<float>(sunLongitude -
                                   (RIGHT_ANGLE - OBLIQUITY * Sine(LATITUDE) * Sine(sunLongitude)));
  if (angle < 0) angle = static_cast<float>(angle + FULL_TURN);
  // A hair below 0 rounds to 360 in single precision; that is 0, the start of Aries,
  // and not a thirteenth sign.
  if (angle >= FULL_TURN) angle = 0;
  return angle;
}

// Sign k places after the start sign, counting on from 12 to 1.
int SignAfter(int startSign, int places) { return (startSign - 1 + places) % SIGN_COUNT + 1; }

void FillRows(AscendantTable& table) {
  const int change = table.firstChangeHour;
  table.rows[0] = {0, change, table.startSign};
  for (int k = 1; k < ASCENDANT_ROW_COUNT - 1; ++k) {
    table.rows[k] = {change + HOURS_PER_ROW * (k - 1), change + HOURS_PER_ROW * k,
                     SignAfter(table.startSign, k)};
  }
  const int last = ASCENDANT_ROW_COUNT - 1;
  table.rows[last] = {change + HOURS_PER_ROW * (last - 1), HOURS_PER_DAY,
                      SignAfter(table.startSign, last)};
}

}  // namespace

AscendantTable ComputeAscendantTable(double sunLongitude) {
  AscendantTable table;
  table.ascendantAngle = AscendantAngle(sunLongitude);
  table.signPosition =
      static_cast<float>((DEGREES_PER_SIGN + table.ascendantAngle) / DEGREES_PER_SIGN);
  const float startSign = std::floor(table.signPosition);
  table.startSign = static_cast<int>(startSign);
  // The fraction of the sign already risen, as clock time to the first change.
  const double hours = MINUTES_PER_SIGN * (table.signPosition - startSign) / MINUTES_PER_HOUR;
  const float changeHour = static_cast<float>(std::floor(hours));
  table.firstChangeHour = static_cast<int>(changeHour);
  table.firstChangeMinute = static_cast<int>(std::floor(MINUTES_PER_HOUR * (hours - changeHour)));
  FillRows(table);
  return table;
}

}  // namespace zg
