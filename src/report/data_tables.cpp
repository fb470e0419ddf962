#include "report/data_tables.h"

#include <array>
#include <string>

#include "astro/body_table.h"
#include "numbers/number_format.h"
#include "numbers/picture_text.h"
#include "report/birth_date_heading.h"
#include "report/data_table_texts.h"
#include "ui/centered_text.h"

namespace zg {
namespace {
constexpr int BLANK_LINES_AROUND_BLOCKS = 3;
constexpr int BLANK_LINES_BETWEEN_TABLES = 2;

// Both tables list the Sun and the Moon first, then the planets outwards.
constexpr std::array<BodyIndex, BODY_COUNT> TABLE_ORDER = {
    SUN, MOON, MERCURY, VENUS, MARS, JUPITER, SATURN, URANUS, NEPTUNE, PLUTO,
};

// Geocentric table: where each field starts.  A number's sign position stands
// in the given column, so its first digit is under the heading word.
constexpr int GEO_NAME_COLUMN = 5;
constexpr int GEO_LONGITUDE_COLUMN = 17;
constexpr int GEO_DISTANCE_COLUMN = 42;
constexpr int GEO_SIGN_COLUMN = 66;

// Heliocentric table: five 14-character picture cells from column 9.
constexpr int HELIO_FIRST_CELL_COLUMN = 9;
constexpr int HELIO_CELL_WIDTH = 14;
constexpr int HELIO_THIRD_CELL_COLUMN = HELIO_FIRST_CELL_COLUMN + 2 * HELIO_CELL_WIDTH;

void PrintHeading(Printer& printer, const ReportInput& input) {
  // Two items: a name that does not fit behind the heading moves to the next line.
  printer.Write(DATA_HEADING);
  printer.Write(input.birth.personName);
  printer.EndLine();
  PrintBirthDateHeading(printer, input);
  PrintCenteredOnPrinter(
      printer, {JULIAN_DAY_LABEL, ShortForm(input.ephemeris.julianDay).View(), JULIAN_DAY_TAIL});
}

// The distance from the Earth of the Sun and the Moon is kept apart from the
// planets' geocentric distances.
float DistanceFromEarth(const Ephemeris& ephemeris, BodyIndex index) {
  if (index == SUN) return ephemeris.sunDistanceFromEarth;
  if (index == MOON) return ephemeris.moonDistanceFromEarth;
  return ephemeris.bodies[index].geoDistance;
}

void PrintGeocentricRow(Printer& printer, const Ephemeris& ephemeris, BodyIndex index) {
  const Body& body = ephemeris.bodies[index];
  printer.MoveToColumn(GEO_NAME_COLUMN);
  printer.Write(BODY_TABLE[index].name);
  printer.MoveToColumn(GEO_LONGITUDE_COLUMN);
  printer.WriteMade(NumberItemToWrite(static_cast<float>(body.geoLongitude)));
  printer.MoveToColumn(GEO_DISTANCE_COLUMN);
  printer.WriteMade(NumberItemToWrite(DistanceFromEarth(ephemeris, index)));
  printer.MoveToColumn(GEO_SIGN_COLUMN);
  printer.Write(SIGN_NAMES[static_cast<int>(body.sign)]);
  printer.EndLine();
}

void PrintGeocentricTable(Printer& printer, const Ephemeris& ephemeris) {
  PrintLineOnPrinter(printer, GEOCENTRIC_HEADING);
  printer.EndLine();
  for (BodyIndex index : TABLE_ORDER) PrintGeocentricRow(printer, ephemeris, index);
}

// Cells 1 to 5: heliocentric longitude and distance, eccentricity, inclination
// and longitude of the ascending node.
using HelioCells = std::array<double, 5>;

HelioCells HelioFigures(const Ephemeris& ephemeris, BodyIndex index) {
  if (index == MOON) {
    // The Moon has no heliocentric longitude of its own: its geocentric one stands in.
    return {ephemeris.moonLongitude, ephemeris.moonHelioDistance, ephemeris.moonEccentricity,
            ephemeris.moonInclination, ephemeris.moonNodeLongitude};
  }
  const Body& body = ephemeris.bodies[index];
  return {body.helioLongitude, body.helioDistance, body.eccentricity, body.inclination,
          body.ascendingNode};
}

// The Sun's row: no heliocentric longitude or distance; the Earth's orbit lies
// in the ecliptic, so inclination and node are 0.
void PrintSunHelioCells(Printer& printer, const Ephemeris& ephemeris) {
  printer.MoveToColumn(HELIO_FIRST_CELL_COLUMN);
  printer.Write(NOT_APPLICABLE);
  printer.MoveToColumn(HELIO_FIRST_CELL_COLUMN + HELIO_CELL_WIDTH);
  printer.Write(NOT_APPLICABLE);
  printer.MoveToColumn(HELIO_THIRD_CELL_COLUMN);
  printer.WriteMade(PictureToWrite(ephemeris.earthEccentricity));
  printer.WriteMade(PictureToWrite(0));
  printer.WriteMade(PictureToWrite(0));
}

void PrintHeliocentricRow(Printer& printer, const Ephemeris& ephemeris, BodyIndex index) {
  printer.Write(BODY_TABLE[index].name);
  if (index == SUN) {
    PrintSunHelioCells(printer, ephemeris);
  } else {
    printer.MoveToColumn(HELIO_FIRST_CELL_COLUMN);
    for (double figure : HelioFigures(ephemeris, index)) printer.WriteMade(PictureToWrite(figure));
  }
  printer.EndLine();
}

void PrintHeliocentricTable(Printer& printer, const Ephemeris& ephemeris) {
  for (std::string_view line : HELIOCENTRIC_HEADING) PrintLineOnPrinter(printer, line);
  printer.EndLine();
  for (BodyIndex index : TABLE_ORDER) PrintHeliocentricRow(printer, ephemeris, index);
}

// Each sky's page says truthfully where its figures come from.
const NoteLines& NoteOf(SkyKind sky) {
  switch (sky) {
    case SkyKind::SWISS_EPHEMERIS_FILES:
      return TRUE_SKY_NOTE_LINES;
    case SkyKind::SWISS_EPHEMERIS_ANALYTICAL:
      return ANALYTICAL_SKY_NOTE_LINES;
    default:
      return NOTE_LINES;
  }
}

// The true sky's page names the files its figures were read from.
void PrintFilesLine(Printer& printer, const EphemerisFiles& files) {
  printer.WriteJoined(
      {FILES_LINE_START, files.planets, FILES_LINE_PLANETS, files.moon, FILES_LINE_MOON});
  printer.EndLine();
}

void PrintFootnotes(Printer& printer, const Ephemeris& ephemeris) {
  for (std::string_view line : UNITS_LINES) PrintCenteredOnPrinter(printer, line);
  printer.EndLine();
  PrintCenteredOnPrinter(printer, {MOON_PHASE_LABEL, ShortForm(ephemeris.moonPhaseAngle).View()});
  for (std::string_view line : MOON_PHASE_KEY) PrintCenteredOnPrinter(printer, line);
  printer.EndLine();
  PrintCenteredOnPrinter(printer, NOTE_HEADING);
  printer.EndLine();
  for (std::string_view line : NoteOf(ephemeris.sky)) PrintLineOnPrinter(printer, line);
  if (ephemeris.sky == SkyKind::SWISS_EPHEMERIS_FILES) PrintFilesLine(printer, ephemeris.files);
}
}  // namespace

void PrintDataTables(Printer& printer, const ReportInput& input) {
  PrinterBlankLines(printer, BLANK_LINES_AROUND_BLOCKS);
  PrintHeading(printer, input);
  PrinterBlankLines(printer, BLANK_LINES_AROUND_BLOCKS);
  PrintGeocentricTable(printer, input.ephemeris);
  PrinterBlankLines(printer, BLANK_LINES_BETWEEN_TABLES);
  PrintHeliocentricTable(printer, input.ephemeris);
  PrinterBlankLines(printer, BLANK_LINES_AROUND_BLOCKS);
  PrintFootnotes(printer, input.ephemeris);
}

}  // namespace zg
