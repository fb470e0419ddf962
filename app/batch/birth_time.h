#pragma once
// A time of birth as text (`--time`, the time column), and the zone whose clock
// showed it (`--zone`, the zone column, or the place's).
#include <optional>
#include <string>
#include <string_view>

#include "astro/birth_data.h"
#include "batch/birth_arguments.h"

namespace zg {

// The time H:MM or HH:MM in UT, with Z, or with the clock's offset from UT
// (+HH:MM, -HH:MM, +HH:MM:SS, at most 14:00 either way), or why it is none:
// "the hour must be ...".  An offset typed is kept apart from the clock time.
struct ParsedTime {
  std::optional<int> minuteOfDay;
  std::optional<int> utcOffsetSeconds;  // empty: none typed (UT, unless a zone says otherwise)
  std::string problem;
};
ParsedTime ParseBirthTime(std::string_view text);

// The time and zone fields of one birth, and how the messages tell the user to
// give a time: "with --time", "in the time column".
struct TimeFields {
  std::string_view time;
  std::string_view zone;
  std::string_view giveWith = "with --time";
};

// Adds the time of birth to a checked request, or its error ("time 25:00: ...").
// With a zone (the field, else the request's place's) the clock time becomes UT
// by the zone's rules on the birth date; a clock time that happened twice or
// never is refused with both readings, unless the time names one by its offset.
// Before the zone kept standard time, a place's own local mean time is used and
// the request's note says so.  A time with a sky that takes none is an error
// that says why; an empty time leaves the instant at 0 h UT.  Throws ZoneError
// (status 1) when the time-zone database is missing.
void CheckBirthTime(const TimeFields& fields, bool skyTakesTime, CheckedRequest& checked);

}  // namespace zg
