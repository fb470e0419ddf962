#pragma once
// What a printout made from the true sky adds to each birth date, so that its
// pages say from which sky and for which instant they were made.
#include <optional>
#include <string>

namespace zg {

// " at 20:17 UT, true sky", " at 21:17 UT+01:00, true sky" (the clock time as
// given, minutes from midnight, with its lead on Universal Time in minutes); empty
// for the classic sky, whose pages stay as they always were.
std::string SkyMark(bool trueSky, int minuteOfDay, int utcOffsetMinutes);

// The same for a time of birth, if one was given (a record with minuteOfDay and
// utcOffsetMinutes); without one the instant is 00:00 UT.
template <typename Time>
std::string SkyMark(bool trueSky, const std::optional<Time>& time) {
  return time ? SkyMark(trueSky, time->minuteOfDay, time->utcOffsetMinutes)
              : SkyMark(trueSky, 0, 0);
}

// The instant of the mark alone: "20:17 UT", "21:17 UT+01:00", "00:00 UT"
// without a time; empty for the classic sky.
std::string BirthInstant(bool trueSky, int minuteOfDay, int utcOffsetMinutes);

template <typename Time>
std::string BirthInstant(bool trueSky, const std::optional<Time>& time) {
  return time ? BirthInstant(trueSky, time->minuteOfDay, time->utcOffsetMinutes)
              : BirthInstant(trueSky, 0, 0);
}

}  // namespace zg
