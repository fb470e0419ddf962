#pragma once
// A drawing as plain shapes on a canvas whose y axis points down, in pixels:
// what any drawing library can paint the same way, and what tests can measure.
#include <string>
#include <vector>

namespace zg {

struct Colour {
  double red = 0, green = 0, blue = 0;  // 0..1
};

struct Point {
  double x = 0, y = 0;
};

struct CircleShape {
  Point centre;
  double radius = 0;
  double width = 1;  // of the stroke
  Colour stroke;
};

struct LineShape {
  Point from, to;
  double width = 1;
  Colour colour;
};

// Where a text stands relative to its point.
enum class TextAnchor { CENTRE, LEFT };

// A text of one line; with CENTRE its ink's box is centred on the point, with
// LEFT its baseline starts there.
struct TextShape {
  Point at;
  std::string text;  // UTF-8
  double size = 12;  // the font's em, pixels
  Colour colour;
  TextAnchor anchor = TextAnchor::CENTRE;
};

// Painted in this order: the background, the circles, the lines, the texts.
struct WheelDrawing {
  double width = 0, height = 0;
  Colour background{1, 1, 1};
  std::vector<CircleShape> circles;
  std::vector<LineShape> lines;
  std::vector<TextShape> texts;
};

}  // namespace zg
