#pragma once
// The clock time at a place on a date: how its zone's clock could be read then
// (once, twice in the hour the clocks went back, never in the hour they went
// forward), and the time each reading gives at the place itself, which before
// the zone kept standard time is the place's own local mean time.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zones/zone_clock.h"

namespace zg {

// The time at the place by one reading of its zone's clock.
struct PlaceTime {
  int utcOffsetSeconds = 0;
  std::string abbreviation;
  bool localMeanTime = false;  // the place's own, from its longitude
};

struct PlaceClock {
  ClockKind kind = ClockKind::ONCE;
  // As the zone's database has them: the one, the two, or those either side of the gap.
  std::vector<ClockReading> readings;
  std::optional<double> longitude;  // degrees east, when the place's is known

  // The time by the reading of the offset typed; without one, by the one
  // reading there was.  Nothing when no reading had the offset typed, or when
  // none was typed for a clock time that happened twice or never.
  std::optional<PlaceTime> TimeBy(std::optional<int> typedOffsetSeconds) const;
};

// The readings of the zone's clock at the clock time, for a place at the
// longitude.  Throws ZoneError.
PlaceClock ReadPlaceClock(std::string_view zone, const CivilTime& clock,
                          std::optional<double> longitude);

}  // namespace zg
