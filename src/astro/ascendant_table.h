#pragma once
// The rising sign for every stretch of the birth day.  Without a time of birth the
// report gives a table: the ascendant at 0:00 comes from the Sun's longitude, and
// the ascendant then moves on by one sign every two hours.
#include <array>

namespace zg {

// Rows of the table: the stretch up to the first sign change, eleven stretches of
// two hours, and the last stretch up to 24:00 in the first row's sign again.
constexpr int ASCENDANT_ROW_COUNT = 13;

struct AscendantRow {
  int startHour = 0;  // the row starts at startHour:minute (row 0 at 0:00)
  int endHour = 0;    // and ends at endHour:minute (the last row at 24:00)
  int sign = 0;       // 1 Aries .. 12 Pisces
};

struct AscendantTable {
  float ascendantAngle = 0;   // degrees, [0, 360): the ascendant at 0:00
  float signPosition = 0;     // 1 + ascendantAngle / 30
  int startSign = 0;          // 1..12, the sign of ascendantAngle
  int firstChangeHour = 0;    // 0 or 1
  int firstChangeMinute = 0;  // 0..59, the minute of every sign change
  std::array<AscendantRow, ASCENDANT_ROW_COUNT> rows{};
};

// Given the Sun's geocentric longitude in degrees, [0, 360], returns the table for
// latitude 40 degrees, with the working values held in single precision.
// Reference: the program's own rule, one sign every two hours from the ascendant at 0:00.
AscendantTable ComputeAscendantTable(double sunLongitude);

}  // namespace zg
