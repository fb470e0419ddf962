#pragma once
// What a printout made from the true sky adds to each birth date, so that its
// pages say from which sky and for which instant they were made.
#include <optional>
#include <string>
#include <string_view>

namespace zg {

// " at 20:17 UT, true sky", " at 21:17 UT+01:00, true sky" (the clock time as
// given, minutes from midnight, with its lead on Universal Time in seconds), and
// " at 14:30 CEST (UT+02:00), true sky" on a zone's clock, with the zone's
// abbreviation for the reading; empty for the classic sky, whose pages stay as
// they always were.
std::string SkyMark(bool trueSky, int minuteOfDay, int utcOffsetSeconds,
                    std::string_view abbreviation = {});

// The same for a time of birth, if one was given (a record with minuteOfDay,
// utcOffsetSeconds and abbreviation); without one the instant is 00:00 UT.
template <typename Time>
std::string SkyMark(bool trueSky, const std::optional<Time>& time) {
  return time ? SkyMark(trueSky, time->minuteOfDay, time->utcOffsetSeconds, time->abbreviation)
              : SkyMark(trueSky, 0, 0);
}

// The instant of the mark alone: "20:17 UT", "21:17 UT+01:00", "14:30 CEST
// (UT+02:00)", "00:00 UT" without a time; empty for the classic sky.
std::string BirthInstant(bool trueSky, int minuteOfDay, int utcOffsetSeconds,
                         std::string_view abbreviation = {});

template <typename Time>
std::string BirthInstant(bool trueSky, const std::optional<Time>& time) {
  return time ? BirthInstant(trueSky, time->minuteOfDay, time->utcOffsetSeconds, time->abbreviation)
              : BirthInstant(trueSky, 0, 0);
}

// A clock's lead on UT: "+02:00", "-03:30", "+00:19:32" (the seconds only when
// there are any).
std::string OffsetText(int utcOffsetSeconds);

}  // namespace zg
