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
  return SIGN_NAMES.at(static_cast<std::size_t>(PlacedSign(ephemeris, body)));
}

std::string SunSignHeading(const Ephemeris& ephemeris) {
  return "Your Sun Sign is " + std::string(PlacedSignName(ephemeris, SUN));
}

std::string MoonSignHeading(const Ephemeris& ephemeris) {
  return "Your Moon Sign is " + std::string(PlacedSignName(ephemeris, MOON));
}

std::string PlanetHeading(const Ephemeris& ephemeris, int planet) {
  return "The Planet " + std::string(BODY_TABLE[static_cast<std::size_t>(planet)].name) +
         " was in the Constellation " + std::string(PlacedSignName(ephemeris, planet));
}

}  // namespace zg
