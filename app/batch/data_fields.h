#pragma once
// The pieces every data output is written from: numbers as their shortest exact
// text, dates and clock times as ISO writes them, fields quoted for CSV and JSON.
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "astro/birth_data.h"
#include "astro/ephemeris.h"

namespace zg {

// The shortest text that reads back to the same value.
template <typename Number>
std::string Shortest(Number value) {
  std::array<char, 32> text{};
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
  return std::string(text.data(), result.ptr);
}

std::string Optional(const std::optional<double>& value, std::string_view none);

// "1955-03-05".
std::string IsoDate(const BirthData& birth);

// The time of birth as the clock showed it, with the clock's lead on UT:
// "20:17+01:00"; nothing without a time.
std::optional<std::string> ClockTime(const BirthData& birth);

// A field in quotes when it holds a comma, a quote or a line break.
std::string CsvField(std::string_view text);

// A JSON string, with quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view text);

std::string_view Boolean(bool value);

// The data page's order: the Sun and the Moon first, then the planets outwards.
inline constexpr std::array<BodyIndex, BODY_COUNT> BODY_ORDER = {
    SUN, MOON, MERCURY, VENUS, MARS, JUPITER, SATURN, URANUS, NEPTUNE, PLUTO,
};

// The fields that start every CSV row of a horoscope, each followed by a comma:
// date, time, name, and what the caller adds.
std::string HoroscopeCsvStart(const BirthData& birth);
// The same as the start of a JSON object: "{"date":...,"time":...,"name":...".
std::string HoroscopeJsonStart(const BirthData& birth);

}  // namespace zg
