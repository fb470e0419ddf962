/*
 * Turns the signs held in an ephemeris into the wording of the reading. PlacedSign fetches one
 * body's sign number, and both the sign's name and the interpretation text are looked up from it,
 * so for one body the two agree.
 */
#include "reading/reading_lines.h"

#include "astro/body_table.h"
#include "reading/interpretation_texts.h"
#include "reading/text_lookup.h"

namespace zg {
namespace {
int PlacedSign(const Ephemeris& ephemeris, int body) {
  return static_cast<int>(ephemeris.bodies[static_cast<std::size_t>(body)].sign);
}
}  // namespace

std::string_view PlacedBodyText(const Ephemeris& ephemeris, int body) {
  return BodySignText(body, PlacedSign(ephemeris, body));
}

std::string_view PlacedSignName(const Ephemeris& ephemeris, int body) {
  // at() throws std::out_of_range for a sign number beyond the table.
  return SIGN_NAMES.at(static_cast<std::size_t>(PlacedSign(ephemeris, body)));
}

std::string SunSignHeading(const Ephemeris& ephemeris) {
  return "Your Sun Sign is " + std::string(PlacedSignName(ephemeris, SUN));
}

std::string MoonSignHeading(const Ephemeris& ephemeris) {
  return "Your Moon Sign is " + std::string(PlacedSignName(ephemeris, MOON));
}

std::string PlanetHeading(const Ephemeris& ephemeris, int planet) {
  constexpr std::string_view BEFORE_BODY = "The Planet ";
  constexpr std::string_view BEFORE_SIGN = " was in the Constellation ";
  const std::string_view body = BODY_TABLE[static_cast<std::size_t>(planet)].name;
  const std::string_view sign = PlacedSignName(ephemeris, planet);
  // Made in one piece: the line is put together for each of the ten bodies.
  std::string heading;
  // The exact total, for Mars in Virgo 11 + 4 + 26 + 5 = 46 characters, lets the appends run
  // without reallocating.
  heading.reserve(BEFORE_BODY.size() + body.size() + BEFORE_SIGN.size() + sign.size());
  heading.append(BEFORE_BODY).append(body).append(BEFORE_SIGN).append(sign);
  return heading;
}

}  // namespace zg
