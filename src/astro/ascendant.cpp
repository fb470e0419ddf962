#include "astro/ascendant.h"

#include <cmath>

#include "astro/angles.h"

namespace zg {
namespace {

constexpr double OBLIQUITY = 23.45;  // degrees, the tilt of the ecliptic
constexpr double LATITUDE = 40;      // degrees north, the place of birth assumed
constexpr double RIGHT_ANGLE = 90;   // degrees

double Sine(double degrees) { return std::sin(degrees / DEGREES_PER_RADIAN); }

}  // namespace

float AscendantAngle(double sunLongitude) {
  // The ascendant at 0:00 is the Sun's longitude less 90 degrees, corrected for
  // latitude 40; a single-precision value, brought into [0, 360).
  float angle = static_cast<float>(sunLongitude -
                                   (RIGHT_ANGLE - OBLIQUITY * Sine(LATITUDE) * Sine(sunLongitude)));
  if (angle < 0) angle = static_cast<float>(angle + FULL_TURN);
  // A hair below 0 rounds to 360 in single precision; that is 0, the start of Aries,
  // and not a thirteenth sign.
  if (angle >= FULL_TURN) angle = 0;
  return angle;
}

}  // namespace zg
