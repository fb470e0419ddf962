/*
 * Turns the major aspects of one horoscope into text, as CSV rows or as one JSON line. Both
 * writers walk the list MajorAspects gives for BODY_ORDER and put the same values in the same
 * order, so a value added to one belongs in the other and in the CSV header too. Nothing is kept
 * between calls.
 */
#include "batch/aspects_output.h"

#include "astro/body_table.h"
#include "astro/major_aspects.h"
#include "batch/data_fields.h"

namespace zg {
namespace {

// HoroscopeCsvStart has to fill the columns before sky, with a comma at its end; the rows below
// add sky and the eight columns after it.
constexpr std::string_view CSV_HEADER =
    "date,time,name,sky,body,other,aspect,angle,separation,orb,allowed_orb,motion\n";

std::string_view MotionOf(const Aspect& aspect) {
  return aspect.applying ? "applying" : "separating";
}

// The orbs the pairs are allowed: {"conjunction":[8,10],...}, the second with
// the Sun or the Moon.
std::string OrbTable() {
  std::string table = "{";
  for (const AspectRule& rule : ASPECT_RULES) {
    // The brace alone has size 1, so a larger size means a rule is already there and needs a comma
    // after it.
    if (table.size() > 1) table += ",";
    table += JsonString(rule.name) + ":{\"orb\":" + Shortest(rule.orb) +
             ",\"with_sun_or_moon\":" + Shortest(rule.luminaryOrb) + "}";
  }
  return table + "}";
}

}  // namespace

std::string AspectsCsvHeader() { return std::string(CSV_HEADER); }

std::string AspectsCsvRows(const Horoscope& horoscope, std::string_view sky) {
  // Only the sky is quoted here by CsvField; body and aspect names go in as they are, so the
  // tables must hold no comma or quote in them.
  const std::string common = HoroscopeCsvStart(horoscope.birth) + CsvField(sky) + ",";
  std::string rows;
  for (const Aspect& aspect : MajorAspects(horoscope.ephemeris, BODY_ORDER)) {
    rows += common + std::string(BODY_TABLE[aspect.first].name) + "," +
            std::string(BODY_TABLE[aspect.second].name) + "," + std::string(aspect.rule->name) +
            "," + Shortest(aspect.rule->angle) + "," + Shortest(aspect.separation) + "," +
            Shortest(aspect.orb) + "," + Shortest(aspect.allowedOrb) + "," +
            std::string(MotionOf(aspect)) + "\n";
  }
  // Without aspects this is empty and the horoscope leaves no row, while the JSON line still
  // appears with an empty list.
  return rows;
}

std::string AspectsJsonLine(const Horoscope& horoscope, std::string_view sky) {
  std::string line = HoroscopeJsonStart(horoscope.birth) + ",\"sky\":" + JsonString(sky) +
                     ",\"orbs\":" + OrbTable() + ",\"aspects\":[";
  bool first = true;
  for (const Aspect& aspect : MajorAspects(horoscope.ephemeris, BODY_ORDER)) {
    if (!first) line += ",";
    first = false;
    line += "{\"body\":" + JsonString(BODY_TABLE[aspect.first].name) +
            ",\"other\":" + JsonString(BODY_TABLE[aspect.second].name) +
            ",\"aspect\":" + JsonString(aspect.rule->name) +
            ",\"angle\":" + Shortest(aspect.rule->angle) +
            ",\"separation\":" + Shortest(aspect.separation) + ",\"orb\":" + Shortest(aspect.orb) +
            ",\"allowed_orb\":" + Shortest(aspect.allowedOrb) +
            ",\"motion\":" + JsonString(MotionOf(aspect)) + "}";
  }
  return line + "]}\n";
}

}  // namespace zg
