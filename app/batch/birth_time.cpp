#include "batch/birth_time.h"

#include "core/english_text.h"
#include "core/shown_value.h"

namespace zg {
namespace {

constexpr std::string_view TIME_FORMS =
    "not a time of the form HH:MM, HH:MMZ or HH:MM+HH:MM, such as 20:17 or 21:17+01:00";
constexpr int HOURS_PER_DAY = 24;
constexpr int MINUTES_PER_HOUR = 60;
constexpr int LARGEST_OFFSET_HOURS = 14;
constexpr std::string_view CLOCK_FORM = "HH:MM";
constexpr std::size_t CLOCK_LENGTH = CLOCK_FORM.size();

// "HH:MM" as its two numbers, or nothing.
std::optional<std::pair<int, int>> Clock(std::string_view text) {
  if (!HasDigitForm(text, CLOCK_FORM)) return std::nullopt;
  return std::pair{DigitsValue(text.substr(0, 2)), DigitsValue(text.substr(3, 2))};
}

ParsedTime Problem(std::string problem) { return {std::nullopt, std::move(problem)}; }

// The offset after the clock time: empty or "Z" for UT, "+HH:MM" or "-HH:MM".
std::optional<int> OffsetMinutes(std::string_view zone, std::string& problem) {
  if (zone.empty() || zone == "Z") return 0;
  const std::optional<std::pair<int, int>> clock =
      zone.size() == CLOCK_LENGTH + 1 && (zone[0] == '+' || zone[0] == '-') ? Clock(zone.substr(1))
                                                                            : std::nullopt;
  if (!clock) {
    problem = TIME_FORMS;
    return std::nullopt;
  }
  const auto [hours, minutes] = *clock;
  if (minutes >= MINUTES_PER_HOUR ||
      hours * MINUTES_PER_HOUR + minutes > LARGEST_OFFSET_HOURS * MINUTES_PER_HOUR) {
    problem = "the offset from UT must be at most 14:00 either way";
    return std::nullopt;
  }
  const int offset = hours * MINUTES_PER_HOUR + minutes;
  return zone[0] == '-' ? -offset : offset;
}

}  // namespace

ParsedTime ParseBirthTime(std::string_view text) {
  const std::optional<std::pair<int, int>> clock = Clock(text.substr(0, CLOCK_LENGTH));
  if (!clock) return Problem(std::string(TIME_FORMS));
  const auto [hours, minutes] = *clock;
  if (hours >= HOURS_PER_DAY) return Problem("the hour must be between 00 and 23");
  if (minutes >= MINUTES_PER_HOUR) return Problem("the minutes must be between 00 and 59");
  std::string problem;
  const std::optional<int> offset =
      OffsetMinutes(text.size() > CLOCK_LENGTH ? text.substr(CLOCK_LENGTH) : "", problem);
  if (!offset) return Problem(problem);
  return {BirthTime{hours * MINUTES_PER_HOUR + minutes, *offset}, {}};
}

void CheckBirthTime(std::string_view text, bool skyTakesTime, CheckedRequest& checked) {
  const std::string_view given = Trimmed(text);
  if (given.empty()) return;
  const std::string what = "time " + Escaped(given) + ": ";
  if (!skyTakesTime) {
    checked.errors.push_back(what +
                             "a time of birth needs --sky true; the classic theory is defined "
                             "at 0 h UT of the date");
  } else if (ParsedTime parsed = ParseBirthTime(given); !parsed.time) {
    checked.errors.push_back(what + parsed.problem);
  } else if (checked.request) {
    checked.request->birth.time = parsed.time;
  }
  if (!checked.errors.empty()) checked.request.reset();
}

}  // namespace zg
