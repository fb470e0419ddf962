/*
 * Chooses one reading of a zone's clock, by typed offset or because there was just one, and adapts
 * it to the place's longitude.
 */
#include "zones/place_clock.h"

#include "zones/local_mean_time.h"

namespace zg {

std::optional<PlaceTime> PlaceClock::TimeBy(std::optional<int> typedOffsetSeconds) const {
  const ClockReading* chosen = nullptr;
  if (typedOffsetSeconds) {
    for (const ClockReading& reading : readings) {
      // The typed offset is compared with the zone's own, before any change to the place's mean
      // time.
      if (reading.utcOffsetSeconds == *typedOffsetSeconds) chosen = &reading;
    }
  } else if (kind == ClockKind::ONCE) {
    chosen = &readings.front();
  }
  if (chosen == nullptr) return std::nullopt;
  PlaceTime time{chosen->utcOffsetSeconds, chosen->abbreviation, false};
  if (chosen->LocalMeanTime() && longitude) {
    // The database's local mean time is its main city's; the place has its own.
    time.utcOffsetSeconds = LocalMeanTimeOffset(*longitude);
    time.localMeanTime = true;
  }
  return time;
}

PlaceClock ReadPlaceClock(std::string_view zone, const CivilTime& clock,
                          std::optional<double> longitude) {
  ZoneClock read = ReadZoneClock(zone, clock);
  return PlaceClock{read.kind, std::move(read.readings), longitude};
}

}  // namespace zg
