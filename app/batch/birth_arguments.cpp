/*
 * Turns a date, a name and a report kind given as text into a checked horoscope request, or into
 * messages saying why it cannot be. CheckRequest runs three checks in turn over one request and
 * one result: each fills its own fields of the request or adds an error, and a failed check does
 * not stop the next. The request is handed out only when no error was added. A changed but usable
 * name yields a warning instead. The remaining helpers word the messages and parse the digits.
 */
#include "batch/birth_arguments.h"

#include <array>
#include <cstdio>
#include <vector>

#include "batch/name_transliteration.h"
#include "core/english_text.h"
#include "core/shown_value.h"
#include "devices/ascii_case.h"
#include "devices/cp437.h"
#include "devices/utf8.h"
#include "session/birth_data_rules.h"

namespace zg {
namespace {

// A kind sets either a menu option or a data report and leaves the other at NONE. The array size
// below must match its rows: too small does not compile, too large adds an entry with an empty
// name.
struct ReportKind {
  std::string_view name;
  ReportOption option;
  DataReport data = DataReport::NONE;
};

// The menu's choices by name, in menu order, and the reports as data.
constexpr std::array<ReportKind, 8> REPORT_KINDS = {{
    {"full", ReportOption::FULL_REPORT},
    {"chart", ReportOption::STAR_CHART},
    {"chart-reading", ReportOption::CHART_AND_READING},
    {"reading", ReportOption::READING},
    {"screen", ReportOption::READING_ON_SCREEN},
    {"positions", ReportOption::NONE, DataReport::POSITIONS},
    {"aspects", ReportOption::NONE, DataReport::ASPECTS},
    {"wheel", ReportOption::NONE, DataReport::WHEEL},
}};

struct CharacterName {
  char32_t ch;
  std::string_view name;
};

// What the warning calls the characters people put into names that the name
// field does not take; others are named by their code.
constexpr std::array<CharacterName, 21> CHARACTER_NAMES = {{
    {'!', "exclamation mark"},
    {'"', "quotation mark"},
    {'#', "number sign"},
    {'$', "dollar sign"},
    {'%', "percent sign"},
    {'&', "ampersand"},
    {'\'', "apostrophe"},
    {'(', "left parenthesis"},
    {')', "right parenthesis"},
    {'*', "asterisk"},
    {'+', "plus sign"},
    {',', "comma"},
    {'-', "minus sign"},
    {'/', "slash"},
    {'{', "left brace"},
    {'|', "vertical bar"},
    {'}', "right brace"},
    {'~', "tilde"},
    {'\t', "tab"},
    {'\n', "line break"},
    {'\r', "carriage return"},
}};

// The ISO form: four digits, a minus sign, two digits, a minus sign, two digits.
constexpr std::string_view DATE_FORM = "YYYY-MM-DD";
// Characters below this are control codes, so messages name them without printing them.
constexpr char32_t FIRST_PRINTABLE = ' ';
constexpr char32_t DELETE_CODE = 127;
constexpr int MONTH_BEFORE_LEAP_DAY = 2;

// Numbers as written, not yet checked against the calendar: 1955-99-00 has the right shape and
// gets this far.
struct CalendarDate {
  int year;
  int month;
  int day;
};

// At least four hex digits, so 7 gives U+0007. The longest result, eight digits, takes 11 bytes
// with its terminator and fits the buffer.
std::string CodeOf(char32_t ch) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ch));
  return code;
}

std::string NameOf(char32_t ch) {
  for (const CharacterName& known : CHARACTER_NAMES) {
    if (known.ch != ch) continue;
    if (ch < FIRST_PRINTABLE) return "the " + std::string(known.name);
    return "the " + std::string(known.name) + " (" + Utf8(ch) + ")";
  }
  // DELETE_CODE needs its own test because it lies above the printable ASCII characters, not below
  // the blank.
  if (ch < FIRST_PRINTABLE || ch == DELETE_CODE) return "the control character " + CodeOf(ch);
  return "the character " + Utf8(ch) + " (" + CodeOf(ch) + ")";
}

// "a", "a and b", "a, b and c".
std::string NamesOf(std::u32string_view characters) {
  std::vector<std::string> names;
  for (char32_t ch : characters) names.push_back(NameOf(ch));
  return ListOf(names);
}

// The shape is tested first, so the fixed offsets below are in range and DigitsValue sees digits
// only.
std::optional<CalendarDate> IsoDate(std::string_view text) {
  if (!HasDigitForm(text, DATE_FORM)) return std::nullopt;
  return CalendarDate{DigitsValue(text.substr(0, 4)), DigitsValue(text.substr(5, 2)),
                      DigitsValue(text.substr(8, 2))};
}

// Why the dialogue would not take the date, or nothing.
std::optional<std::string> DateProblem(const std::optional<CalendarDate>& date,
                                       const DateSpan& dates) {
  if (!date) return "not a date of the form YYYY-MM-DD, such as 1955-03-05";
  if (date->year < dates.firstYear || date->year > dates.lastYear) {
    return "the year must be between " + YearsText(dates);
  }
  // Must come before the day checks, which use the month to look up its limit and its name.
  if (date->month < 1 || date->month > MONTHS) return "the month must be between 01 and 12";
  if (date->day < 1) return "days count from 01";
  const int limit = DayLimit(date->month, date->year, dates);
  if (date->day <= limit) return std::nullopt;
  const std::string month(MonthName(date->month));
  if (date->month == MONTH_BEFORE_LEAP_DAY) {
    // With leapYearsOnly false the 29th is taken whatever the year, so the message names no year.
    // Otherwise the limit depends on it: 2023-02-29 gives "February 2023 has 28 days (2023 is no
    // leap year)".
    if (!dates.leapYearsOnly)
      return month + " has 29 days at most (the 29th is taken in every year)";
    const std::string year = std::to_string(date->year);
    return month + " " + year + " has " + std::to_string(limit) + " days" +
           (IsLeapYear(date->year) ? "" : " (" + year + " is no leap year)");
  }
  return month + " has " + std::to_string(limit) + " days";
}

void CheckDate(std::string_view text, const DateSpan& dates, CheckedRequest& checked,
               HoroscopeRequest& request) {
  const std::optional<CalendarDate> date = IsoDate(text);
  if (std::optional<std::string> problem = DateProblem(date, dates)) {
    checked.errors.push_back("date " + Shown(text) + ": " + *problem);
    return;
  }
  // A float holds whole numbers of this size exactly, so nothing is rounded.
  request.birth.year = static_cast<float>(date->year);
  request.birth.month = static_cast<float>(date->month);
  request.birth.day = static_cast<float>(date->day);
}

// "é as E and ß as SS".
std::string ChangesOf(const std::vector<LetterChange>& changes) {
  std::vector<std::string> parts;
  for (const LetterChange& change : changes) {
    std::string given;
    for (char32_t ch : change.given) given += Utf8(ch);
    parts.push_back(given + " as " + change.written);
  }
  return ListOf(parts);
}

// What the warning says was done to a name: the letters written with their base
// letters and the characters left out, or nothing.
std::string NameChanges(const TransliteratedName& letters, const TypedName& typed) {
  std::vector<std::string> parts;
  if (!letters.changes.empty()) parts.push_back(ChangesOf(letters.changes));
  if (!typed.ignored.empty()) {
    parts.push_back("the name field leaves out " + NamesOf(typed.ignored));
  }
  if (parts.empty()) return {};
  // Without letter changes the only part is the one about characters left out. With both, the
  // result reads like "é as E, and the name field leaves out the ampersand (&)".
  return letters.changes.empty() ? parts[0] : ListOf(parts, ", and ");
}

void CheckName(std::string_view text, CheckedRequest& checked, HoroscopeRequest& request) {
  // Most names are typed as they are: nothing written with base letters or left out.
  if (text.size() <= NAME_LENGTH) {
    if (std::optional<std::string> typed = NameTypedAsItIs(text)) {
      request.birth.personName = std::move(*typed);
      return;
    }
  }
  // The later steps work on whole characters, not bytes, so text that does not decode is refused
  // here.
  const std::optional<std::u32string> characters = DecodeUtf8(text);
  if (!characters) {
    checked.errors.push_back("name " + Quoted(text) + ": not UTF-8 text");
    return;
  }
  // Letters are rewritten before the name field's filter runs, so the ignored characters are those
  // still unusable after the rewriting.
  const TransliteratedName letters = TransliterateName(*characters);
  const TypedName typed = NameAsTyped(letters.text);
  // The length counts what the field would hold, not the bytes given: accented letters may shrink
  // to one byte, while ß written as SS takes two places.
  if (static_cast<int>(typed.text.size()) > NAME_LENGTH) {
    checked.errors.push_back("name " + Quoted(text) + ": " + std::to_string(typed.text.size()) +
                             " characters; the name field holds " + std::to_string(NAME_LENGTH));
    return;
  }
  // A name given empty passes; only one that had characters and lost them all is an error.
  if (typed.text.empty() && !characters->empty()) {
    checked.errors.push_back("name " + Quoted(text) +
                             ": nothing is left of it for the name field, which leaves out " +
                             NamesOf(typed.ignored));
    return;
  }
  // Reached only by accepted names, so a refused name carries an error and no warning about its
  // changes.
  if (std::string changes = NameChanges(letters, typed); !changes.empty()) {
    checked.warning = "name " + Quoted(text) + ": " + changes + ", giving " + Quoted(typed.text);
  }
  request.birth.personName = typed.text;
}

void CheckKind(std::string_view text, CheckedRequest& checked, HoroscopeRequest& request) {
  for (const ReportKind& kind : REPORT_KINDS) {
    // A spreadsheet may capitalise the kinds.
    if (SameIgnoringCase(kind.name, text)) {
      request.option = kind.option;
      request.data = kind.data;
      return;
    }
  }
  // No kind matched, an empty text included; the request keeps its defaults, and the error keeps
  // it from being handed out.
  checked.errors.push_back("report " + Shown(text) + ": not one of " + ReportKindList());
}

}  // namespace

CheckedRequest CheckRequest(std::string_view date, std::string_view name, std::string_view kind,
                            const DateSpan& dates) {
  CheckedRequest checked;
  HoroscopeRequest request;
  CheckDate(Trimmed(date), dates, checked, request);
  // The name goes in untrimmed, unlike the date and the kind, because its blanks count as typed.
  CheckName(name, checked, request);
  CheckKind(Trimmed(kind), checked, request);
  // After an error the request may be half filled, so it is dropped here.
  if (checked.errors.empty()) checked.request = std::move(request);
  return checked;
}

bool HasDigitForm(std::string_view text, std::string_view form) {
  if (text.size() != form.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only capital letters in the form stand for digits; a small letter would have to match
    // itself.
    const bool digitWanted = form[i] >= 'A' && form[i] <= 'Z';
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (digitWanted ? !digit : text[i] != form[i]) return false;
  }
  return true;
}

// Expects digits only and few enough for an int, which callers ensure by checking the form first.
// "1955" goes through 1, 19 and 195 to 1955.
int DigitsValue(std::string_view digits) {
  int value = 0;
  for (char ch : digits) value = value * 10 + (ch - '0');
  return value;
}

// Built from the table, so a kind added there also appears in the error message.
std::string ReportKindList() {
  std::vector<std::string> names;
  names.reserve(REPORT_KINDS.size());
  for (const ReportKind& kind : REPORT_KINDS) names.emplace_back(kind.name);
  return ListOf(names, " or ");
}

}  // namespace zg
