#pragma once
// The birth date and name of the person whose horoscope is made.
#include <optional>
#include <string>

namespace zg {

// A time of birth as the clock showed it, and that clock's lead on Universal
// Time: 21:17 at +01:00 is 20:17 UT.
struct BirthTime {
  int minuteOfDay = 0;       // 0..1439
  int utcOffsetMinutes = 0;  // -1439..1439; 0 for a time given in UT
};

inline constexpr int MINUTES_PER_DAY = 1440;

// The minutes from 0 h UT of the birth date to the instant of birth; below 0 or
// from 1440 on when the offset moves the instant into the day before or after.
inline int MinutesFromMidnightUt(const BirthTime& time) {
  return time.minuteOfDay - time.utcOffsetMinutes;
}

struct BirthData {
  float year = 0;          // whole number 1900..2000
  float month = 0;         // whole number 1..12
  float day = 0;           // whole number 1..the month's limit
  std::string personName;  // upper case, 0..30 characters
  // Only the true sky takes a time; without one the instant is 0 h UT.
  std::optional<BirthTime> time{};
};

}  // namespace zg
