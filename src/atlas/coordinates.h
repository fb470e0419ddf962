#pragma once
// A place given by its coordinates: "48.4,9.99" (degrees north and east, south
// and west below 0) or "48n24 9e59" (degrees, a hemisphere letter, minutes).
#include <optional>
#include <string>
#include <string_view>

namespace zg {

struct Coordinates {
  double latitude = 0;   // degrees north, -90..90
  double longitude = 0;  // degrees east, -180..180
};

struct ParsedCoordinates {
  std::optional<Coordinates> coordinates;
  std::string problem;  // why the text is none, when it looks like coordinates
};

// Whether the text is meant as coordinates rather than a town's name: it starts
// with a digit, a sign or a decimal point.
bool LooksLikeCoordinates(std::string_view text);

ParsedCoordinates ParseCoordinates(std::string_view text);

// A latitude and a longitude given apart (a batch file's columns), in degrees.
ParsedCoordinates CoordinatesOf(std::string_view latitude, std::string_view longitude);

}  // namespace zg
