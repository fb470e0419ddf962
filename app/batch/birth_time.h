#pragma once
// A time of birth as text: `--time` and a batch file's time column.
#include <optional>
#include <string>
#include <string_view>

#include "astro/birth_data.h"
#include "batch/birth_arguments.h"

namespace zg {

// The time HH:MM in UT, HH:MMZ, or HH:MM+HH:MM / HH:MM-HH:MM on a clock ahead of
// or behind UT (by at most 14:00), or why it is none: "the hour must be ...".
struct ParsedTime {
  std::optional<BirthTime> time;
  std::string problem;
};
ParsedTime ParseBirthTime(std::string_view text);

// Adds the time of birth to a checked request, or its error ("time 25:00: ...");
// a time with a sky that takes none is an error that says why.  An empty text
// leaves the instant at 0 h UT.
void CheckBirthTime(std::string_view text, bool skyTakesTime, CheckedRequest& checked);

}  // namespace zg
