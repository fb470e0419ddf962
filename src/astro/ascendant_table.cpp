#include "astro/ascendant_table.h"

#include <cmath>

#include "astro/ascendant.h"
#include "astro/ephemeris.h"
#include "astro/sign_placement.h"

namespace zg {
namespace {

constexpr double MINUTES_PER_SIGN = 120;  // the ascendant crosses a sign in two hours
constexpr double MINUTES_PER_HOUR = 60;
constexpr int HOURS_PER_ROW = 2;
constexpr int HOURS_PER_DAY = 24;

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
