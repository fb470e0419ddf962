/*
 * Puts a notice on the screen, then prints the page from top to bottom: headings, wheel, legend
 * and notes. Each wheel line starts from its fixed template line; a slot table built from the same
 * template at compile time tells which sign and slot stand in which column, and the ephemeris
 * gives the code to put there. Nothing is kept between calls.
 */
#include "report/star_chart.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "report/birth_date_heading.h"
#include "report/star_chart_slots.h"
#include "report/star_chart_template.h"
#include "ui/centered_text.h"
#include "ui/colours.h"

namespace zg {
namespace {
constexpr int NOTICE_ROW = 10;
constexpr int NOTICE_BLANKS = 76;  // centred, they blank columns 2 to 77
constexpr int NOTICE_COLOUR = colour::LIGHT_GREEN;
constexpr int PLAIN_COLOUR = colour::BLACK;
constexpr std::string_view NOTICE = "OUTPUT NOW PRINTING";

constexpr std::string_view HEADING = "ASTROLOGICAL NATAL HOROSCOPE FOR ";
constexpr std::string_view EMPTY_SLOT = "  ";

constexpr std::array<std::string_view, 2> LEGEND = {
    "      ME = Mercury   MA = Mars      SA = Saturn   NE = Neptune  MO = Moon",
    "      VE = Venus     JU = Jupiter   UR = Uranus   PL = Pluto    SU = Sun",
};
constexpr std::array<std::string_view, 2> NOTE = {
    " NOTE: The Above Chart Accurately Indicates Which Sign Each Planet Was In,",
    "       But Not The EXACT Position of the Planet Within the Sign.",
};
// The note's last line: the full report goes on with the data tables.
constexpr std::string_view NOTE_END_BEFORE_TABLES =
    "       The Information in the Following Astronomical Tables is Very Accurate.";
constexpr std::string_view NOTE_END_OTHER =
    "       Detailed Astronomical Tables Should be Used to Provide Precise Data.";

void ShowPrintingNotice(Screen& screen) {
  constexpr std::string_view BLANKS =
      "                                                                            ";
  static_assert(BLANKS.size() == NOTICE_BLANKS);
  // Wipes the row first, as the 19-character notice covers only the middle of it.
  PrintCentered(screen, BLANKS, NOTICE_ROW);
  screen.SetForeground(NOTICE_COLOUR);
  PrintCentered(screen, NOTICE, NOTICE_ROW);
  screen.SetForeground(PLAIN_COLOUR);
}

// A template line as the printer takes it: copied whole into the printed bytes,
// then each marker overwritten by the slot's code, or blanks.  A code as wide as
// a marker, as every body's code is, goes in place; another would shift the rest of
// the line, which then goes as pieces.
struct ChartLineToWrite {
  static constexpr std::size_t MOST = Printer::COLUMNS;
  std::string_view text;
  const ChartLineSlots& onLine;
  const Ephemeris& ephemeris;

  std::string_view CodeAt(const LineSlot& at) const {
    const std::string_view code = ephemeris.chartSlots[at.sign][at.slot];
    // Blanks count as a code of the marker's width, so an empty slot does not force its line into
    // pieces.
    return code.empty() ? EMPTY_SLOT : code;
  }
  bool CodesFitMarkers() const {
    for (int i = 0; i < onLine.count; ++i) {
      if (CodeAt(onLine.slots[i]).size() != EMPTY_SLOT.size()) return false;
    }
    return true;
  }
  // Call only when CodesFitMarkers is true: each copy takes two bytes whatever the code's length,
  // so a shorter code would be read past its end and a longer one cut. Overwriting leaves the
  // length unchanged, hence the template's size is returned.
  std::size_t WriteTo(char* at) const {
    std::memcpy(at, text.data(), text.size());
    for (int i = 0; i < onLine.count; ++i) {
      const LineSlot& slot = onLine.slots[i];
      std::memcpy(at + slot.column - 1, CodeAt(slot).data(), EMPTY_SLOT.size());
    }
    return text.size();
  }
  void WriteAsPieces(Printer& printer) const {
    // Each slot adds the text before it and its code, and the tail adds one more: 2 * 8 + 1 = 17.
    constexpr std::size_t MOST_PIECES = 2 * MOST_SLOTS_ON_A_LINE + 1;
    std::array<std::string_view, MOST_PIECES> pieces{};
    std::size_t count = 0;
    std::size_t from = 0;
    for (int i = 0; i < onLine.count; ++i) {
      const auto marker = static_cast<std::size_t>(onLine.slots[i].column - 1);
      // Relies on the slots running left to right: the subtraction is unsigned and would wrap
      // round for a slot lying before the previous one.
      pieces[count++] = text.substr(from, marker - from);
      pieces[count++] = CodeAt(onLine.slots[i]);
      from = marker + EMPTY_SLOT.size();
    }
    pieces[count++] = text.substr(from);
    printer.WriteJoined(std::span(pieces.data(), count));
  }
};
// Checked at compile time, so WriteTo copies a line whole without testing its length.
static_assert(std::ranges::all_of(STAR_CHART_TEMPLATE,
                                  [](std::string_view line) {
                                    return line.size() <= ChartLineToWrite::MOST;
                                  }),
              "a chart line is longer than the printer's line");

void PrintChartLine(Printer& printer, int line, const Ephemeris& ephemeris) {
  const ChartLineToWrite chartLine{STAR_CHART_TEMPLATE[line - 1], STAR_CHART_LINE_SLOTS[line],
                                   ephemeris};
  if (chartLine.CodesFitMarkers()) {
    printer.WriteMade(chartLine);
  } else {
    chartLine.WriteAsPieces(printer);
  }
  printer.EndLine();
}

}  // namespace

void PrintStarChart(Devices& devices, const ReportInput& input, AfterChart after) {
  ShowPrintingNotice(devices.screen);
  Printer& printer = devices.printer;
  PrintCenteredOnPrinter(printer, {HEADING, input.birth.personName});
  PrintBirthDateHeading(printer, input);
  printer.EndLine();
  for (int line = 1; line <= STAR_CHART_LINES; ++line)
    PrintChartLine(printer, line, input.ephemeris);
  printer.EndLine();
  for (std::string_view text : LEGEND) PrintLineOnPrinter(printer, text);
  printer.EndLine();
  for (std::string_view text : NOTE) PrintLineOnPrinter(printer, text);
  // Only a report that goes on with the data tables may speak of tables that follow.
  PrintLineOnPrinter(printer,
                     after == AfterChart::DATA_TABLES ? NOTE_END_BEFORE_TABLES : NOTE_END_OTHER);
}

}  // namespace zg
