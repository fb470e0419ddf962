/*
 * Turns an ephemeris into lists of circles, lines and texts, without painting anything itself. One
 * longitude is chosen for the left side, the ascendant when there are houses, and handed to the
 * helpers that place things round the circle, so that they all turn together. They append to the
 * same drawing and get their canvas points from one polar conversion. Lines end on exact
 * longitudes, except those leading to body glyphs, which may be moved aside for legibility.
 */
#include "wheel/chart_wheel.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

#include "astro/daily_motion.h"
#include "astro/major_aspects.h"
#include "numbers/sign_degrees.h"
#include "wheel/glyph_spreading.h"
#include "wheel/wheel_glyphs.h"

namespace zg {
namespace {

using L = WheelLayout;

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;
constexpr double DEGREES_PER_SIGN = 30;
constexpr double TICK_STEP = 5;
// Must stay 360 / TICK_STEP, so that the ticks go round the circle exactly once.
constexpr int TICKS = 72;
constexpr double HALF = 0.5;
// Two bodies' glyphs and labels keep this much apart round the circle: the
// widest label, "29°59'" of about 34 pixels, fits side by side at its ring.
constexpr double SEPARATION = 11;
constexpr double THIN = 0.8, MEDIUM = 1.2, THICK = 1.6;

// The page's order, which the aspects are listed in too.
constexpr std::array<BodyIndex, BODY_COUNT> BODY_ORDER = {
    SUN, MOON, MERCURY, VENUS, MARS, JUPITER, SATURN, URANUS, NEPTUNE, PLUTO,
};

void Rings(WheelDrawing& drawing) {
  const Point centre{L::CENTRE_X, L::CENTRE_Y};
  for (double radius : {L::OUTER, L::SIGN_INNER, L::INNER}) {
    drawing.circles.push_back({centre, radius, THICK, INK});
  }
}

// Signs count from 1 while longitudes and colours count from 0, hence the sign - 1. Sign 5 starts
// at 120 degrees, has its glyph at 135 and takes colour 4 % 4 = 0, the same as sign 1.
void SignRing(WheelDrawing& drawing, double left) {
  for (int sign = 1; sign <= SIGN_COUNT; ++sign) {
    const double start = DEGREES_PER_SIGN * (sign - 1);
    drawing.lines.push_back(
        {WheelPoint(start, L::SIGN_INNER, left), WheelPoint(start, L::OUTER, left), MEDIUM, INK});
    drawing.texts.push_back({WheelPoint(start + DEGREES_PER_SIGN * HALF, L::SIGN_GLYPH, left),
                             std::string(SIGN_GLYPHS[sign]), L::SIGN_GLYPH_SIZE,
                             ELEMENT_COLOURS[(sign - 1) % ELEMENT_COLOURS.size()]});
  }
  for (int tick = 0; tick < TICKS; ++tick) {
    const double longitude = TICK_STEP * tick;
    drawing.lines.push_back({WheelPoint(longitude, L::SIGN_INNER, left),
                             WheelPoint(longitude, L::SIGN_INNER - L::TICK, left), THIN, INK});
  }
}

void Bodies(WheelDrawing& drawing, const Ephemeris& eph, double left) {
  std::vector<double> longitudes(BODY_ORDER.size());
  for (std::size_t k = 0; k < BODY_ORDER.size(); ++k) {
    longitudes[k] = eph.bodies[BODY_ORDER[k]].geoLongitude;
  }
  // The result keeps the order of its input, so spread[k] belongs to BODY_ORDER[k]. Two bodies at
  // 100 and 104 degrees, with no others near, move to 96.5 and 107.5: 11 apart, with their middle
  // kept at 102. The ten bodies need 110 degrees at most, well within the circle.
  const std::vector<double> spread = SpreadAround(longitudes, SEPARATION);
  for (std::size_t k = 0; k < BODY_ORDER.size(); ++k) {
    const Body& body = eph.bodies[BODY_ORDER[k]];
    const double exact = body.geoLongitude;
    const double tickEnd = L::SIGN_INNER - L::BODY_TICK;
    drawing.lines.push_back(
        {WheelPoint(exact, L::SIGN_INNER, left), WheelPoint(exact, tickEnd, left), THICK, INK});
    // The glyph's line starts at the tick and stops short of the glyph's em.
    drawing.lines.push_back({WheelPoint(exact, tickEnd, left),
                             WheelPoint(spread[k], L::BODY_GLYPH + L::BODY_GLYPH_SIZE * HALF, left),
                             THIN, FAINT_INK});
    drawing.texts.push_back({WheelPoint(spread[k], L::BODY_GLYPH, left),
                             std::string(BODY_GLYPHS[BODY_ORDER[k]]), L::BODY_GLYPH_SIZE, INK});
    // The label stands at the spread place but gives the exact longitude, so moving a glyph never
    // changes the degrees shown.
    const SignDegrees within = SignDegreesOf(exact);
    drawing.texts.push_back(
        {WheelPoint(spread[k], L::LABEL, left), DegreesMinutesText(within), L::LABEL_SIZE, INK});
    if (IsRetrograde(body)) {
      drawing.texts.push_back({WheelPoint(spread[k], L::RETROGRADE, left), "R", L::LABEL_SIZE,
                               ASPECT_COLOURS[static_cast<int>(AspectKind::SQUARE)]});
    }
  }
}

// The ends lie at the bodies' exact longitudes, not at their spread glyphs. The colour is looked
// up by the number of the aspect's kind, so ASPECT_COLOURS must keep the order of AspectKind.
void AspectLines(WheelDrawing& drawing, const Ephemeris& eph, double left) {
  for (const Aspect& aspect : MajorAspects(eph, BODY_ORDER)) {
    drawing.lines.push_back({WheelPoint(eph.bodies[aspect.first].geoLongitude, L::INNER, left),
                             WheelPoint(eph.bodies[aspect.second].geoLongitude, L::INNER, left),
                             MEDIUM, ASPECT_COLOURS[static_cast<int>(aspect.rule->kind)]});
  }
}

// The house cusps across the bodies' ring, each house's number inside the aspects'
// circle, and the ascendant and midheaven marked beyond the signs.
void HouseLines(WheelDrawing& drawing, const Houses& houses, double left) {
  for (int house = 1; house <= HOUSE_COUNT; ++house) {
    const double cusp = houses.cusps[house];
    // Cusps count from 1; the remainder makes house 1 follow the last house.
    const double next = houses.cusps[house % HOUSE_COUNT + 1];
    drawing.lines.push_back(
        {WheelPoint(cusp, L::INNER, left), WheelPoint(cusp, L::SIGN_INNER, left), THIN, FAINT_INK});
    // Adding a full turn before the remainder keeps the house's width positive across 0 degrees.
    // From a cusp at 350 to the next at 20 it is -330 + 360 = 30, so the number stands at 365,
    // which the sine and cosine treat as 5.
    const double middle = cusp + std::fmod(next - cusp + 2 * 180.0, 360.0) * HALF;
    drawing.texts.push_back({WheelPoint(middle, L::HOUSE_NUMBER, left), std::to_string(house),
                             L::LABEL_SIZE, FAINT_INK});
  }
  for (const auto& [longitude, name] :
       {std::pair{houses.ascendant, "AC"}, std::pair{houses.midheaven, "MC"}}) {
    drawing.lines.push_back({WheelPoint(longitude, L::INNER, left),
                             WheelPoint(longitude, L::OUTER + L::ANGLE_MARK, left), MEDIUM, INK});
    drawing.texts.push_back(
        {WheelPoint(longitude, L::OUTER + L::ANGLE_LABEL, left), name, L::LABEL_SIZE, INK});
  }
}

// Each line's baseline is CORNER_LINE below the one before: 26, 44, 62 and so on.
void Corner(WheelDrawing& drawing, const std::vector<std::string>& lines) {
  for (std::size_t k = 0; k < lines.size(); ++k) {
    drawing.texts.push_back(
        {{L::CORNER_LEFT, L::CORNER_TOP + L::CORNER_LINE * static_cast<double>(k)},
         lines[k],
         L::CORNER_SIZE,
         INK,
         TextAnchor::LEFT});
  }
}

}  // namespace

Point WheelPoint(double longitude, double radius, double left) {
  constexpr double LEFT_SIDE = 180;
  // The longitude equal to left gets 180 degrees, the left end of the circle. The sine is
  // subtracted because y grows downwards, which makes longitudes run anticlockwise: with left 0
  // and radius 100, longitude 90 falls at (440, 460), straight below the centre.
  const double angle = (LEFT_SIDE + longitude - left) * RADIANS_PER_DEGREE;
  return {L::CENTRE_X + radius * std::cos(angle), L::CENTRE_Y - radius * std::sin(angle)};
}

// The ephemeris pointer must be set, as it is followed at once. Without houses the wheel is still
// complete except for cusps, house numbers and the two angle marks.
WheelDrawing ChartWheel(const WheelInput& input) {
  WheelDrawing drawing;
  drawing.width = L::WIDTH;
  drawing.height = L::HEIGHT;
  const std::optional<Houses>& houses = input.ephemeris->houses;
  // With a place the ascendant is on the left, where the eastern horizon is drawn.
  const double left = houses ? houses->ascendant : LEFT_LONGITUDE;
  Rings(drawing);
  SignRing(drawing, left);
  if (houses) HouseLines(drawing, *houses, left);
  AspectLines(drawing, *input.ephemeris, left);
  Bodies(drawing, *input.ephemeris, left);
  Corner(drawing, input.corner);
  return drawing;
}

}  // namespace zg
