#pragma once
// A horoscope asked for without the dialogue: a date, a name and a report kind as
// text, checked by the rules the dialogue applies to what is typed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "astro/positions_source.h"
#include "batch/data_report.h"
#include "session/horoscope.h"

namespace zg {

class Atlas;

// What the sky takes of a birth: its dates, and whether a time and a place of
// birth, with the atlas the towns are found in.
struct SkyRules {
  DateSpan dates = CLASSIC_DATES;
  bool takesTime = false;
  const Atlas* atlas = nullptr;
};
inline SkyRules RulesOf(const PositionsSource& sky, const Atlas* atlas = nullptr) {
  return {sky.Dates(), sky.TakesTime(), atlas};
}

struct HoroscopeRequest {
  BirthData birth;
  ReportOption option = ReportOption::NONE;
  DataReport data = DataReport::NONE;  // data instead of a report
};

// What the checks found.  Each error and the warning start with the value they
// are about, e.g. "date 1955-04-31: April has 30 days".
struct CheckedRequest {
  std::optional<HoroscopeRequest> request;  // set when there is no error
  std::vector<std::string> errors;
  std::string warning;  // the characters the name field leaves out, if any
  std::string note;     // how the time was read, when the user should know it
};

// The date as YYYY-MM-DD within the sky's dates (1900-01-01 to 2000-12-31 with
// the dialogue's day limits for the classic sky, the Gregorian calendar's from
// 1800 to 2399 for the true sky); the name in UTF-8, its letters with diacritics written as base
// letters, as the name field would hold it typed; the kind one of full, chart,
// chart-reading, reading, screen, positions, aspects and wheel (in any case).  Blanks around the
// date and the kind do not count; in the name they are typed blanks.
CheckedRequest CheckRequest(std::string_view date, std::string_view name, std::string_view kind,
                            const DateSpan& dates = CLASSIC_DATES);

// Whether the text has the shape of the form, where a letter stands for one digit
// and anything else for itself: "YYYY-MM-DD", "HH:MM".
bool HasDigitForm(std::string_view text, std::string_view form);

// The value of a text of decimal digits.
int DigitsValue(std::string_view digits);

// The report kinds by name in menu order: "full, chart, ... or screen".
std::string ReportKindList();

}  // namespace zg
