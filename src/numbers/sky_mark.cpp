#include "numbers/sky_mark.h"

#include <cstdio>
#include <cstdlib>

namespace zg {
namespace {

constexpr int MINUTES_PER_HOUR = 60;

// "HH:MM" of minutes 0..1439.
std::string ClockText(int minutes) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes / MINUTES_PER_HOUR,
                minutes % MINUTES_PER_HOUR);
  return text;
}

// "UT", or "UT+01:00" for a clock ahead of Universal Time.
std::string ZoneText(int offsetMinutes) {
  if (offsetMinutes == 0) return "UT";
  return std::string("UT") + (offsetMinutes > 0 ? "+" : "-") + ClockText(std::abs(offsetMinutes));
}

}  // namespace

std::string SkyMark(bool trueSky, int minuteOfDay, int utcOffsetMinutes) {
  if (!trueSky) return {};
  return " at " + BirthInstant(trueSky, minuteOfDay, utcOffsetMinutes) + ", true sky";
}

std::string BirthInstant(bool trueSky, int minuteOfDay, int utcOffsetMinutes) {
  if (!trueSky) return {};
  return ClockText(minuteOfDay) + " " + ZoneText(utcOffsetMinutes);
}

}  // namespace zg
