/*
 * Reads a time of birth and its offset or zone, and stores the result on the checked request or
 * adds an error. ParseBirthTime handles the text alone; CheckBirthTime then chooses between a
 * plain offset from UT and ZoneTime, which asks the zone's rules for that date. The place has to
 * be on the request before CheckBirthTime runs, since it supplies the default zone and the
 * longitude for local mean time. The birth date is read from the same request.
 */
#include "batch/birth_time.h"

#include <cstdio>
#include <vector>

#include "core/english_text.h"
#include "core/shown_value.h"
#include "devices/device_failure.h"
#include "numbers/sky_mark.h"
#include "zones/place_clock.h"

namespace zg {
namespace {

constexpr std::string_view TIME_FORMS =
    "not a time of the form HH:MM, HH:MMZ or HH:MM+HH:MM, such as 20:17, 8:17 or "
    "21:17+01:00";
constexpr int HOURS_PER_DAY = 24;
constexpr int MINUTES_PER_HOUR = 60;
constexpr int SECONDS_PER_HOUR = 3600;
constexpr int LARGEST_OFFSET_SECONDS = 14 * SECONDS_PER_HOUR;

// "H:MM", "HH:MM" or "HH:MM:SS" as its numbers, or nothing.
std::optional<std::vector<int>> Clock(std::string_view text, bool withSeconds) {
  // The text must match one whole form before it is split, so the numbers come back as two or
  // three parts. Their ranges are left to the callers, because an hour of birth and an offset have
  // different limits.
  for (std::string_view form : {"HH:MM", "H:MM", "HH:MM:SS"}) {
    if (form.size() == 8 && !withSeconds) continue;
    if (!HasDigitForm(text, form)) continue;
    std::vector<int> parts;
    std::size_t start = 0;
    // With "20:17" the first colon is at 2, giving 20 and a start of 3; no colon follows, so the
    // end is 5, giving 17, and a start of 6 ends the loop.
    for (std::size_t colon = text.find(':'); start <= text.size(); colon = text.find(':', start)) {
      const std::size_t end = colon == std::string_view::npos ? text.size() : colon;
      parts.push_back(DigitsValue(text.substr(start, end - start)));
      start = end + 1;
    }
    return parts;
  }
  return std::nullopt;
}

// Leaves both values empty, which is how callers tell a failure from a parsed time.
ParsedTime Problem(std::string problem) { return {std::nullopt, std::nullopt, std::move(problem)}; }

// The offset after the clock time: "Z" for UT, "+HH:MM", "-HH:MM" or with seconds.
std::optional<int> OffsetSeconds(std::string_view zone, std::string& problem) {
  if (zone == "Z") return 0;
  const std::optional<std::vector<int>> clock =
      zone.size() > 1 && (zone[0] == '+' || zone[0] == '-') && zone[1] != ':'
          ? Clock(zone.substr(1), true)
          : std::nullopt;
  // An hour of 24 or more is answered as a wrong form, while 15 to 23 pass here and meet the 14:00
  // limit below.
  if (!clock || (*clock)[0] >= HOURS_PER_DAY) {
    problem = TIME_FORMS;
    return std::nullopt;
  }
  const int minutes = (*clock)[1];
  const int seconds = clock->size() > 2 ? (*clock)[2] : 0;
  // The size is worked out without its sign, so one limit serves both directions: "-01:30" gives
  // 3600 + 1800 = 5400 here and returns -5400. Exactly 14:00 is 50400 and passes; 14:01 is 50460
  // and does not.
  const int offset = (*clock)[0] * SECONDS_PER_HOUR + minutes * MINUTES_PER_HOUR + seconds;
  if (minutes >= MINUTES_PER_HOUR || seconds >= MINUTES_PER_HOUR ||
      offset > LARGEST_OFFSET_SECONDS) {
    problem = "the offset from UT must be at most 14:00 either way";
    return std::nullopt;
  }
  return zone[0] == '-' ? -offset : offset;
}

// Minute 1217 of the day becomes "20:17", since 1217 is 20 * 60 + 17.
std::string ClockText(int minuteOfDay) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", minuteOfDay / MINUTES_PER_HOUR,
                minuteOfDay % MINUTES_PER_HOUR);
  return text;
}

std::string DateText(const BirthData& birth) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(birth.year),
                static_cast<int>(birth.month), static_cast<int>(birth.day));
  return text;
}

// "02:30+02:00 (CEST)": the clock time with one reading.
std::string ReadingText(const std::string& clock, const ClockReading& reading) {
  return clock + OffsetText(reading.utcOffsetSeconds) + " (" + reading.abbreviation + ")";
}

// Why no reading gives the clock time, after the words that say when it was: the
// offset typed was none of the clock's, or the time happened twice or never.
std::string Unread(const PlaceClock& clock, const ParsedTime& parsed, const std::string& clockText,
                   std::string_view giveWith) {
  std::vector<std::string> readings;
  for (const ClockReading& reading : clock.readings)
    readings.push_back(ReadingText(clockText, reading));
  // A typed offset is answered first, whatever the kind of clock time, because the user has
  // already chosen and needs to see which offsets would have matched.
  if (parsed.utcOffsetSeconds) {
    return " was not read " + OffsetText(*parsed.utcOffsetSeconds) + ": the clocks there read " +
           ListOf(readings, " or ");
  }
  if (clock.kind == ClockKind::TWICE) {
    return " happened twice: " + ListOf(readings) + "; give one " + std::string(giveWith);
  }
  // This wording uses two readings, the one before the change and the one after it, so the clock
  // must hold both.
  return " never happened: the clocks went from " + OffsetText(clock.readings[0].utcOffsetSeconds) +
         " (" + clock.readings[0].abbreviation + ") to " +
         OffsetText(clock.readings[1].utcOffsetSeconds) + " (" + clock.readings[1].abbreviation +
         "); give the one it was read by, " + ListOf(readings, " or ") + ", " +
         std::string(giveWith);
}

// The clock time by the zone's rules, or the error that says why it cannot be.
std::optional<BirthTime> ZoneTime(const ParsedTime& parsed, const std::string& zone,
                                  const BirthData& birth, std::string_view giveWith,
                                  CheckedRequest& checked) {
  // The clock time goes in as seconds of the day: minute 1217 becomes 73020.
  const CivilTime civil{static_cast<int>(birth.year), static_cast<int>(birth.month),
                        static_cast<int>(birth.day), *parsed.minuteOfDay * MINUTES_PER_HOUR};
  PlaceClock clock;
  try {
    // The longitude is passed only when the birth has a place; a zone given by itself has none to
    // offer.
    clock = ReadPlaceClock(zone, civil,
                           birth.place ? std::optional(birth.place->longitude) : std::nullopt);
  } catch (const ZoneError& error) {
    // Only a usage error belongs to this birth's input and joins its messages; another status
    // leaves as DeviceFailure and stops the check.
    if (error.ExitStatus() != EXIT_USAGE) throw DeviceFailure(error.ExitStatus(), error.what());
    checked.errors.push_back("zone " + Escaped(zone) + ": " + error.what());
    return std::nullopt;
  }
  const std::string clockText = ClockText(*parsed.minuteOfDay);
  const std::string when = clockText + " on " + DateText(birth) + " in " + zone;
  // The offset may be empty here, which leaves the choice to the clock's own readings; no choice
  // means the time is refused rather than guessed.
  const std::optional<PlaceTime> chosen = clock.TimeBy(parsed.utcOffsetSeconds);
  if (!chosen) {
    checked.errors.push_back(when + Unread(clock, parsed, clockText, giveWith));
    return std::nullopt;
  }
  BirthTime time{*parsed.minuteOfDay, chosen->utcOffsetSeconds, zone, chosen->abbreviation,
                 chosen->localMeanTime};
  if (chosen->localMeanTime) {
    checked.note = when + ": before " + zone +
                   " kept standard time; the local mean time of the place's longitude, " +
                   OffsetText(time.utcOffsetSeconds) + ", is used";
  }
  return time;
}

}  // namespace

ParsedTime ParseBirthTime(std::string_view text) {
  // The first sign or Z splits the text: "21:17+01:00" splits at 5 into "21:17" and "+01:00".
  // Without one the position is npos, and the clock part is the whole text.
  const std::size_t clockEnd = text.find_first_of("+-Z");
  const std::string_view clockPart = text.substr(0, clockEnd);
  // Seconds are accepted in an offset but not in the time of birth, so "20:17:30" is refused as a
  // wrong form.
  const std::optional<std::vector<int>> clock = Clock(clockPart, false);
  if (!clock) return Problem(std::string(TIME_FORMS));
  const int hours = (*clock)[0];
  const int minutes = (*clock)[1];
  if (hours >= HOURS_PER_DAY) return Problem("the hour must be between 00 and 23");
  if (minutes >= MINUTES_PER_HOUR) return Problem("the minutes must be between 00 and 59");
  ParsedTime parsed{hours * MINUTES_PER_HOUR + minutes, std::nullopt, {}};
  // The offset stays empty instead of becoming 0, so that a bare "20:17" can be told from "20:17Z"
  // when a zone or a note depends on it.
  if (clockEnd == std::string_view::npos) return parsed;
  std::string problem;
  parsed.utcOffsetSeconds = OffsetSeconds(text.substr(clockEnd), problem);
  if (!parsed.utcOffsetSeconds) return Problem(problem);
  return parsed;
}

void CheckBirthTime(const TimeFields& fields, bool skyTakesTime, CheckedRequest& checked) {
  const std::string_view given = Trimmed(fields.time);
  const std::string_view zoneGiven = Trimmed(fields.zone);
  // A zone by itself would have no effect, so it is reported instead of being ignored.
  if (given.empty() && !zoneGiven.empty()) {
    checked.errors.push_back("zone " + Escaped(zoneGiven) +
                             ": a zone needs the time of birth on its clock");
  }
  if (!given.empty()) {
    const std::string what = "time " + Escaped(given) + ": ";
    ParsedTime parsed;
    if (!skyTakesTime) {
      checked.errors.push_back(what +
                               "a time of birth needs --sky true; the classic theory is defined "
                               "at 0 h UT of the date");
    } else if (parsed = ParseBirthTime(given); !parsed.minuteOfDay) {
      // Parsing happens even when an earlier error has dropped the request, so the user sees the
      // time's error in the same run.
      checked.errors.push_back(what + parsed.problem);
    } else if (checked.request) {
      BirthData& birth = checked.request->birth;
      std::string zone(zoneGiven);
      // The zone field wins over the place's zone, which is used only when the field is blank.
      if (zone.empty() && birth.place) zone = birth.place->zone;
      if (zone.empty()) {
        birth.time = BirthTime{*parsed.minuteOfDay, parsed.utcOffsetSeconds.value_or(0), "", ""};
        // The note appears only for a place without a zone and a time without an offset; a typed
        // offset, Z included, settles the instant.
        if (birth.place && !parsed.utcOffsetSeconds) {
          checked.note = what +
                         "taken as UT, since coordinates name no zone; give the zone of "
                         "its clock with --zone (or the zone column), or its offset";
        }
      } else {
        // On failure this stores an empty time, but ZoneTime has then added an error, and the
        // request is dropped below.
        birth.time = ZoneTime(parsed, zone, birth, fields.giveWith, checked);
      }
    }
  }
  // Errors gathered before this call count too, so a request that survives has no error recorded
  // against it.
  if (!checked.errors.empty()) checked.request.reset();
}

}  // namespace zg
