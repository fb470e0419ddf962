/*
 * Puts a birth's clock time and zone into words for the date lines of a printout. SkyMark wraps
 * the text of BirthInstant, which joins ClockText and ZoneText; ZoneText leaves every offset but
 * zero to OffsetText. For the classic sky both public functions return an empty string, so a
 * caller can append the result without a test.
 */
#include "numbers/sky_mark.h"

#include <cstdio>
#include <cstdlib>

namespace zg {
namespace {

constexpr int MINUTES_PER_HOUR = 60;
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int SECONDS_PER_HOUR = 3600;

// "HH:MM" of minutes 0..1439.
std::string ClockText(int minutes) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes / MINUTES_PER_HOUR,
                minutes % MINUTES_PER_HOUR);
  return text;
}

// "UT", or "UT+01:00" for a clock ahead of Universal Time.
std::string ZoneText(int offsetSeconds) {
  if (offsetSeconds == 0) return "UT";
  return "UT" + OffsetText(offsetSeconds);
}

}  // namespace

std::string OffsetText(int utcOffsetSeconds) {
  // Splitting the absolute value keeps the minus out of the parts: -12600 gives 12600, then 3
  // hours and 30 minutes, written "-03:30".
  const int lead = std::abs(utcOffsetSeconds);
  const char sign = utcOffsetSeconds < 0 ? '-' : '+';
  const int hours = lead / SECONDS_PER_HOUR;
  const int minutes = lead % SECONDS_PER_HOUR / SECONDS_PER_MINUTE;
  // Hours are whole minutes, so the full lead serves here: 1172 leaves 32 after 19 minutes.
  const int seconds = lead % SECONDS_PER_MINUTE;
  char text[32];
  if (seconds == 0) {
    std::snprintf(text, sizeof text, "%c%02d:%02d", sign, hours, minutes);
  } else {
    std::snprintf(text, sizeof text, "%c%02d:%02d:%02d", sign, hours, minutes, seconds);
  }
  return text;
}

std::string SkyMark(bool trueSky, int minuteOfDay, int utcOffsetSeconds,
                    std::string_view abbreviation) {
  if (!trueSky) return {};
  return " at " + BirthInstant(trueSky, minuteOfDay, utcOffsetSeconds, abbreviation) + ", true sky";
}

std::string BirthInstant(bool trueSky, int minuteOfDay, int utcOffsetSeconds,
                         std::string_view abbreviation) {
  if (!trueSky) return {};
  if (abbreviation.empty()) return ClockText(minuteOfDay) + " " + ZoneText(utcOffsetSeconds);
  return ClockText(minuteOfDay) + " " + std::string(abbreviation) + " (" +
         ZoneText(utcOffsetSeconds) + ")";
}

}  // namespace zg
