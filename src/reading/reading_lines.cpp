/*
 * Builds the reading's headings and finds each body's text from the sign stored in the ephemeris.
 * PlacedSign is the one place that reads that sign, and both the text and the sign name go through
 * it. Each heading is made once as pieces; the functions that return a string only join those
 * pieces.
 */
#include "reading/reading_lines.h"

#include "astro/body_table.h"
#include "reading/interpretation_texts.h"
#include "reading/text_lookup.h"

namespace zg {
namespace {
// The body indexes the ephemeris directly, so callers must pass one that has an entry there.
int PlacedSign(const Ephemeris& ephemeris, int body) {
  return static_cast<int>(ephemeris.bodies[static_cast<std::size_t>(body)].sign);
}
}  // namespace

std::string_view PlacedBodyText(const Ephemeris& ephemeris, int body) {
  return BodySignText(body, PlacedSign(ephemeris, body));
}

std::string_view PlacedSignName(const Ephemeris& ephemeris, int body) {
  // A sign number outside the name table throws std::out_of_range here.
  return SIGN_NAMES.at(static_cast<std::size_t>(PlacedSign(ephemeris, body)));
}

std::string HeadingPieces::Joined() const {
  std::size_t length = 0;
  // Only the first count pieces belong to the heading; adding up their sizes first lets the string
  // reserve its room once.
  for (std::size_t i = 0; i < count; ++i) length += pieces[i].size();
  std::string heading;
  heading.reserve(length);
  for (std::size_t i = 0; i < count; ++i) heading.append(pieces[i]);
  return heading;
}

HeadingPieces SunSignHeadingPieces(const Ephemeris& ephemeris) {
  return {{"Your Sun Sign is ", PlacedSignName(ephemeris, SUN)}, 2};
}

HeadingPieces MoonSignHeadingPieces(const Ephemeris& ephemeris) {
  return {{"Your Moon Sign is ", PlacedSignName(ephemeris, MOON)}, 2};
}

HeadingPieces PlanetHeadingPieces(const Ephemeris& ephemeris, int planet) {
  return {{"The Planet ", BODY_TABLE[static_cast<std::size_t>(planet)].name,
           " was in the Constellation ", PlacedSignName(ephemeris, planet)},
          MOST_HEADING_PIECES};
}

std::string SunSignHeading(const Ephemeris& ephemeris) {
  return SunSignHeadingPieces(ephemeris).Joined();
}

std::string MoonSignHeading(const Ephemeris& ephemeris) {
  return MoonSignHeadingPieces(ephemeris).Joined();
}

std::string PlanetHeading(const Ephemeris& ephemeris, int planet) {
  return PlanetHeadingPieces(ephemeris, planet).Joined();
}

}  // namespace zg
