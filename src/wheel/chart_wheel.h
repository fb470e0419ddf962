#pragma once
// The chart wheel as shapes: the ring of the signs with their glyphs and
// 5-degree ticks, each body's glyph near its longitude (spread so that none
// overlaps another) joined to a tick at the exact degree, its degree and minute
// beside it, the aspect lines in the middle, one colour per kind, and the birth
// data in the top left corner; with a place, the wheel turned so that the
// ascendant is on the left, the house cusps with their numbers, and the
// ascendant and midheaven marked.
#include <string>
#include <vector>

#include "astro/ephemeris.h"
#include "wheel/wheel_shapes.h"

namespace zg {

struct WheelInput {
  const Ephemeris* ephemeris = nullptr;  // with its daily motions
  std::vector<std::string> corner;       // the lines of the corner: name, date, sky
};

// The wheel's measures, pixels on a canvas of WIDTH x HEIGHT; the distances
// are from the centre.
struct WheelLayout {
  static constexpr double WIDTH = 800, HEIGHT = 720;
  static constexpr double CENTRE_X = 440, CENTRE_Y = 360;
  static constexpr double OUTER = 330;         // the signs' ring, outside
  static constexpr double SIGN_INNER = 285;    // the signs' ring, inside
  static constexpr double SIGN_GLYPH = 307;    // where the signs' glyphs stand
  static constexpr double TICK = 7;            // a 5-degree tick, inwards from SIGN_INNER
  static constexpr double BODY_TICK = 14;      // a body's tick, inwards from SIGN_INNER
  static constexpr double BODY_GLYPH = 248;    // where the bodies' glyphs stand
  static constexpr double LABEL = 214;         // where their degrees and minutes stand,
  static constexpr double RETROGRADE = 189;    // and an R when they move backwards
  static constexpr double INNER = 176;         // the circle the aspect lines end on
  static constexpr double HOUSE_NUMBER = 164;  // the houses' numbers, inside it
  static constexpr double ANGLE_MARK = 12;     // the ascendant's and midheaven's lines past OUTER,
  static constexpr double ANGLE_LABEL = 22;    // and their names
  static constexpr double SIGN_GLYPH_SIZE = 24, BODY_GLYPH_SIZE = 22, LABEL_SIZE = 11;
  static constexpr double CORNER_SIZE = 13, CORNER_LEFT = 16, CORNER_TOP = 26, CORNER_LINE = 18;
};

// The canvas point at a longitude and a distance from the centre, with the
// longitude `left` on the left and the signs running anticlockwise.
Point WheelPoint(double longitude, double radius, double left);

// The longitude the wheel has on the left without houses: 0 Aries; with them the
// ascendant is on the left.
inline constexpr double LEFT_LONGITUDE = 0;

WheelDrawing ChartWheel(const WheelInput& input);

}  // namespace zg
