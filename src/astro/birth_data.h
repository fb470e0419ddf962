#pragma once
// The birth date and name of the person whose horoscope is made.
#include <optional>
#include <string>

namespace zg {

// A time of birth as the clock showed it, and that clock's lead on Universal
// Time: 21:17 at +01:00 is 20:17 UT.
struct BirthTime {
  int minuteOfDay = 0;       // 0..1439
  int utcOffsetSeconds = 0;  // -86399..86399; 0 for a time given in UT
  std::string zone;          // the zone the clock kept, "Europe/Paris"; empty for an offset given
  std::string abbreviation;  // the zone's name for the reading, "CEST"; empty without a zone
  // The offset is the local mean time of the place's longitude, from before its
  // zone kept standard time.
  bool localMeanTime = false;
};

inline constexpr int MINUTES_PER_DAY = 1440;
inline constexpr int SECONDS_PER_MINUTE = 60;
inline constexpr int SECONDS_PER_DAY = 86400;

// The seconds from 0 h UT of the birth date to the instant of birth; below 0 or
// from 86400 on when the offset moves the instant into the day before or after.
inline int SecondsFromMidnightUt(const BirthTime& time) {
  return time.minuteOfDay * SECONDS_PER_MINUTE - time.utcOffsetSeconds;
}

// Where the birth was: degrees north and east (south and west below 0).
struct BirthPlace {
  std::string name;  // as the atlas names it, "Ulm, Baden-Wuerttemberg, DE"; empty for coordinates
  double latitude = 0;
  double longitude = 0;
  std::string zone;  // the atlas's zone of the place; empty for coordinates
};

struct BirthData {
  float year = 0;          // whole number 1900..2000, or 1800..2399 for the true sky
  float month = 0;         // whole number 1..12
  float day = 0;           // whole number 1..the month's limit
  std::string personName;  // upper case, 0..30 characters
  // Only the true sky takes a time and a place; without a time the instant is 0 h UT.
  std::optional<BirthTime> time{};
  std::optional<BirthPlace> place{};
};

}  // namespace zg
