/*
 * Turns typed text into a latitude and longitude within range, or into a message saying why it
 * cannot. ParseCoordinates splits one text into exactly two parts, latitude first, and tries the
 * hemisphere form before plain degrees. CoordinatesOf gets the two numbers already apart and knows
 * plain degrees only. Both end in Checked, so the same limits hold for either form.
 */
#include "atlas/coordinates.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace zg {
namespace {

constexpr double LARGEST_LATITUDE = 90;
constexpr double LARGEST_LONGITUDE = 180;
constexpr double MINUTES_PER_DEGREE = 60;
constexpr std::string_view FORMS =
    "coordinates are given as 48.4,9.99 (degrees north and east, south and west below 0) or "
    "48n24 9e59 (degrees, n or s, e or w, minutes)";

// A decimal number taking the whole text, or nothing.
std::optional<double> Number(std::string_view text) {
  // from_chars accepts a leading minus but no plus, so the plus is dropped here.
  if (text.empty() || text.front() == '+') text.remove_prefix(text.empty() ? 0 : 1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing characters refuse the number, and so do "inf" and "nan", which from_chars would
  // accept; Checked can therefore rely on finite values.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// The parts between blanks and at most one comma.
std::vector<std::string_view> Parts(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // The index runs one past the end so that the last part is closed like the others; neighbouring
  // separators, as in "48.4, 9.99", leave no empty part.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ' ' && text[i] != ',' && text[i] != '\t') continue;
    if (i > start) parts.push_back(text.substr(start, i - start));
    start = i + 1;
  }
  return parts;
}

// "48n24", "9e59", "33s52.5", "48n": degrees, the hemisphere, minutes; the sign
// from the hemisphere.  Nothing when the part has no letter of the pair.
std::optional<double> Sexagesimal(std::string_view part, char positive, char negative,
                                  std::string& problem) {
  const std::size_t letter = part.find_first_of(std::string{
      positive, negative, static_cast<char>(positive - 32), static_cast<char>(negative - 32)});
  // No letter, or nothing before it, leaves problem empty: the caller may still read the part as
  // plain degrees. The refusals below fill problem, which stops that.
  if (letter == std::string_view::npos || letter == 0) return std::nullopt;
  const std::optional<double> degrees = Number(part.substr(0, letter));
  const std::string_view minuteText = part.substr(letter + 1);
  const std::optional<double> minutes = minuteText.empty() ? 0.0 : Number(minuteText);
  if (!degrees || !minutes || *degrees < 0 || *minutes < 0) {
    problem = std::string(FORMS);
    return std::nullopt;
  }
  if (*minutes >= MINUTES_PER_DEGREE) {
    problem = "the minutes of " + std::string(part) + " must be below 60";
    return std::nullopt;
  }
  // "48n24" gives 48 + 24 / 60 = 48.4, and "33s52.5" gives 33 + 52.5 / 60 = 33.875, returned as
  // -33.875. Degrees below 0 were refused above, so the sign comes from the letter alone.
  const double value = *degrees + *minutes / MINUTES_PER_DEGREE;
  const char given = static_cast<char>(part[letter] | 0x20);
  return given == negative ? -value : value;
}

// The limits themselves are allowed: 90 passes, while "90n30" arrives as 90.5 and is refused.
ParsedCoordinates Checked(double latitude, double longitude) {
  if (std::fabs(latitude) > LARGEST_LATITUDE) {
    return {std::nullopt, "the latitude must be between -90 and 90 degrees (90S and 90N)"};
  }
  if (std::fabs(longitude) > LARGEST_LONGITUDE) {
    return {std::nullopt, "the longitude must be between -180 and 180 degrees (180W and 180E)"};
  }
  return {Coordinates{latitude, longitude}, {}};
}

}  // namespace

// Judges by the first character after leading blanks only, so a text accepted here can still be
// refused by ParseCoordinates.
bool LooksLikeCoordinates(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  const char ch = text[first];
  return (ch >= '0' && ch <= '9') || ch == '-' || ch == '+' || ch == '.';
}

ParsedCoordinates ParseCoordinates(std::string_view text) {
  const std::vector<std::string_view> parts = Parts(text);
  if (parts.size() != 2) return {std::nullopt, std::string(FORMS)};
  std::string problem;
  // This form must be tried first: as a plain number, "9e59" would be read with an exponent, 9
  // times 10 to the 59th.
  const std::optional<double> north = Sexagesimal(parts[0], 'n', 's', problem);
  const std::optional<double> east = Sexagesimal(parts[1], 'e', 'w', problem);
  if (!problem.empty()) return {std::nullopt, problem};
  if (north && east) return Checked(*north, *east);
  // One part with a hemisphere letter and one without, as in "48n24 9.99", is refused rather than
  // mixed.
  if (north || east) return {std::nullopt, std::string(FORMS)};
  const std::optional<double> latitude = Number(parts[0]);
  const std::optional<double> longitude = Number(parts[1]);
  if (!latitude || !longitude) return {std::nullopt, std::string(FORMS)};
  return Checked(*latitude, *longitude);
}

ParsedCoordinates CoordinatesOf(std::string_view latitude, std::string_view longitude) {
  const std::optional<double> north = Number(latitude);
  const std::optional<double> east = Number(longitude);
  if (!north) return {std::nullopt, "the latitude is no number of degrees (north; south below 0)"};
  if (!east) return {std::nullopt, "the longitude is no number of degrees (east; west below 0)"};
  return Checked(*north, *east);
}

}  // namespace zg
