/*
 * Prints the closing section on oppositions and conjunctions: the explanation, the pairs found,
 * then the note. The pairs come from FindOppositions and FindConjunctions, and PrintPairs gives
 * each one a line of its own. The printer's position carries over from step to step, so the order
 * of the calls is the layout of the page.
 */
#include "report/aspect_section.h"

#include <array>
#include <string>
#include <string_view>

#include "astro/aspects.h"
#include "astro/body_table.h"
#include "ui/centered_text.h"

namespace zg {
namespace {
constexpr std::array<std::string_view, 5> EXPLANATION = {
    "Given below are any oppositions or conjuctions of sun moon and planets.",
    "Oppositions are when two bodies are on opposite sides of the Earth and one",
    "body is less than 5 degrees from a straight line drawn through the other body",
    "and the center of the earth.  Conjuctions are when two bodies are on the same",
    "side of the Earth and the bodies are less than 5 degrees apart.",
};
constexpr int LINES_AFTER_EXPLANATION = 2;
constexpr int PAIR_COLUMN = 20;

constexpr std::string_view NOTE_HEADING = "* * * *  N O T E   * * * *";
constexpr std::string_view NO_PAIRS_NOTE =
    "For some horoscopes there are no oppositions or conjunctions.";
constexpr std::array<std::string_view, 2> NOTE_LINES = {
    "The precise interpretation of oppositions and conjuctions requires special",
    "analysis.  Advanced astrological texts should be consulted for these methods.",
};

// Takes arrays of any length, so the explanation and the note can share it.
void PrintLines(Printer& printer, const auto& lines) {
  for (std::string_view line : lines) PrintLineOnPrinter(printer, line);
}

// An empty list prints nothing, not even a line end. The joiner and verdict bring their own
// blanks, since the pieces are written end to end: "Mars" and "Venus" give "Mars and Venus Are in
// Opposition".
void PrintPairs(Printer& printer, const BodyPairs& pairs, std::string_view joiner,
                std::string_view verdict) {
  for (const BodyPair& pair : pairs) {
    printer.MoveToColumn(PAIR_COLUMN);
    printer.WriteJoined(
        {BODY_TABLE[pair.first].name, joiner, BODY_TABLE[pair.second].name, verdict});
    printer.EndLine();
  }
}

}  // namespace

void PrintAspectSection(Printer& printer, const Ephemeris& ephemeris) {
  PrintLines(printer, EXPLANATION);
  PrinterBlankLines(printer, LINES_AFTER_EXPLANATION);
  PrintPairs(printer, FindOppositions(ephemeris), " and ", " Are in Opposition");
  PrintPairs(printer, FindConjunctions(ephemeris), " And ", " Are in Conjunction.");
  // The last pair has already ended its line, so this leaves an empty one above the note.
  printer.EndLine();
  PrintCenteredOnPrinter(printer, NOTE_HEADING);
  printer.EndLine();
  // Printed whether or not pairs were found, so it also explains an empty list.
  PrintCenteredOnPrinter(printer, NO_PAIRS_NOTE);
  PrintLines(printer, NOTE_LINES);
}

}  // namespace zg
