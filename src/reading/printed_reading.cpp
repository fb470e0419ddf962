// The reading on the printer.  Every Sun and Moon text, and some planet texts, are
// longer than 80 characters: the printer ends the heading's empty follow-on line
// before writing such a text, which gives the empty line above it.
#include "reading/printed_reading.h"

#include "numbers/date_text.h"
#include "numbers/sky_mark.h"
#include "reading/interpretation_texts.h"
#include "reading/reading_lines.h"
#include "ui/centered_text.h"

namespace zg {
namespace {
constexpr int LINES_BEFORE_TITLE = 2;
constexpr int LINES_AFTER_BIRTH_DATE = 3;
constexpr int LINES_AFTER_MOON = 3;
// Line ends after each text; the one after the Moon text leaves no empty line.
constexpr int LINE_ENDS_AFTER_SUN = 2;
constexpr int LINE_ENDS_AFTER_MOON = 1;
constexpr int LINE_ENDS_AFTER_PLANET = 2;

// The text as one item, then the number of line ends asked for.
void PrintText(Printer& printer, std::string_view text, int lineEnds) {
  printer.Write(text);
  PrinterBlankLines(printer, lineEnds);
}

void PrintTitle(Printer& printer, const ReportInput& input) {
  PrinterBlankLines(printer, LINES_BEFORE_TITLE);
  PrintCenteredOnPrinter(printer, {READING_TITLE, input.birth.personName});
  const std::string skyMark = SkyMark(input.ephemeris.sky != SkyKind::CLASSIC, input.birth.time);
  PrintCenteredOnPrinter(
      printer,
      {ReadingDateLineOf(input.birth.day, input.birth.month, input.birth.year).View(), skyMark});
  PrinterBlankLines(printer, LINES_AFTER_BIRTH_DATE);
}

void PrintSunAndMoon(Printer& printer, const Ephemeris& ephemeris) {
  PrintCenteredOnPrinter(printer, SunSignHeadingPieces(ephemeris));
  PrintText(printer, PlacedBodyText(ephemeris, SUN), LINE_ENDS_AFTER_SUN);
  PrintCenteredOnPrinter(printer, MoonSignHeadingPieces(ephemeris));
  PrintText(printer, PlacedBodyText(ephemeris, MOON), LINE_ENDS_AFTER_MOON);
  PrinterBlankLines(printer, LINES_AFTER_MOON);
}

void PrintPlanets(Printer& printer, const Ephemeris& ephemeris) {
  for (int planet = MERCURY; planet <= PLUTO; ++planet) {
    PrintCenteredOnPrinter(printer, PlanetHeadingPieces(ephemeris, planet));
    PrintText(printer, PlacedBodyText(ephemeris, planet), LINE_ENDS_AFTER_PLANET);
  }
}

}  // namespace

void PrintReading(Printer& printer, const ReportInput& input) {
  PrintTitle(printer, input);
  PrintSunAndMoon(printer, input.ephemeris);
  PrintPlanets(printer, input.ephemeris);
}

}  // namespace zg
