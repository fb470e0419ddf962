/*
 * Writes the text pieces shared by the CSV and JSON outputs. The two start functions build a
 * horoscope's common opening from the same date and clock time, then escape the text by the rules
 * of their own format; the caller completes the row or object.
 */
#include "batch/data_fields.h"

#include <cstdio>

#include "numbers/sky_mark.h"

namespace zg {

std::string Optional(const std::optional<double>& value, std::string_view none) {
  return value ? Shortest(*value) : std::string(none);
}

std::string IsoDate(const BirthData& birth) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%04d-%02d-%02d", static_cast<int>(birth.year),
                static_cast<int>(birth.month), static_cast<int>(birth.day));
  return text.data();
}

std::optional<std::string> ClockTime(const BirthData& birth) {
  if (!birth.time) return std::nullopt;
  constexpr int MINUTES_PER_HOUR = 60;
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%02d:%02d", birth.time->minuteOfDay / MINUTES_PER_HOUR,
                birth.time->minuteOfDay % MINUTES_PER_HOUR);
  // The offset is appended, not applied: minute 1217 with 3600 seconds stays 20:17 and gains
  // "+01:00".
  return std::string(text.data()) + OffsetText(birth.time->utcOffsetSeconds);
}

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  // Inner quotes are doubled, so a field of a, "b" is written as "a, ""b""".
  for (char ch : text) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return quoted + "\"";
}

std::string JsonString(std::string_view text) {
  std::string quoted = "\"";
  for (char ch : text) {
    if (ch == '"' || ch == '\\') {
      quoted += '\\';
      quoted += ch;
    } else if (static_cast<unsigned char>(ch) < ' ') {
      std::array<char, 8> code{};
      std::snprintf(code.data(), code.size(), "\\u%04x", static_cast<unsigned char>(ch));
      quoted += code.data();
    } else {
      quoted += ch;
    }
  }
  return quoted + "\"";
}

std::string_view Boolean(bool value) { return value ? "true" : "false"; }

// A missing time leaves an empty field, so the columns after it keep their positions.
std::string HoroscopeCsvStart(const BirthData& birth) {
  return IsoDate(birth) + "," + ClockTime(birth).value_or("") + "," + CsvField(birth.personName) +
         ",";
}

// The object is left open for the caller to add members and the closing brace; a missing time is
// null, not an empty string.
std::string HoroscopeJsonStart(const BirthData& birth) {
  const std::optional<std::string> time = ClockTime(birth);
  return "{\"date\":" + JsonString(IsoDate(birth)) +
         ",\"time\":" + (time ? JsonString(*time) : std::string("null")) +
         ",\"name\":" + JsonString(birth.personName);
}

}  // namespace zg
