#include "report/star_chart.h"

#include <array>
#include <string>
#include <string_view>

#include "numbers/date_text.h"
#include "numbers/sky_mark.h"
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
  PrintCentered(screen, std::string(NOTICE_BLANKS, ' '), NOTICE_ROW);
  screen.SetForeground(NOTICE_COLOUR);
  PrintCentered(screen, NOTICE, NOTICE_ROW);
  screen.SetForeground(PLAIN_COLOUR);
}

// A template line with each of its markers replaced by the slot's code, made in
// the given text so that its room serves every line.
void MakeChartLine(int line, const Ephemeris& ephemeris, std::string& text) {
  text.assign(STAR_CHART_TEMPLATE[line - 1]);
  const ChartLineSlots& onLine = STAR_CHART_LINE_SLOTS[line];
  for (int i = 0; i < onLine.count; ++i) {
    const LineSlot& at = onLine.slots[i];
    std::string_view code = ephemeris.chartSlots[at.sign][at.slot];
    if (code.empty()) code = EMPTY_SLOT;
    // A code as wide as the marker is copied over it in place.
    const auto from = static_cast<std::size_t>(at.column - 1);
    if (code.size() == EMPTY_SLOT.size() && from + code.size() <= text.size()) {
      code.copy(text.data() + from, code.size());
    } else {
      text.replace(from, EMPTY_SLOT.size(), code);
    }
  }
}

}  // namespace

void PrintStarChart(Devices& devices, const ReportInput& input, AfterChart after) {
  ShowPrintingNotice(devices.screen);
  Printer& printer = devices.printer;
  PrintCenteredOnPrinter(printer, std::string(HEADING) + input.birth.personName);
  PrintCenteredOnPrinter(printer,
                         BirthDateLine(input.birth.day, input.birth.month, input.birth.year) +
                             SkyMark(input.ephemeris.sky != SkyKind::CLASSIC, input.birth.time));
  printer.EndLine();
  std::string text;
  for (int line = 1; line <= STAR_CHART_LINES; ++line) {
    MakeChartLine(line, input.ephemeris, text);
    PrintLineOnPrinter(printer, text);
  }
  printer.EndLine();
  for (std::string_view text : LEGEND) PrintLineOnPrinter(printer, text);
  printer.EndLine();
  for (std::string_view text : NOTE) PrintLineOnPrinter(printer, text);
  PrintLineOnPrinter(printer,
                     after == AfterChart::DATA_TABLES ? NOTE_END_BEFORE_TABLES : NOTE_END_OTHER);
}

}  // namespace zg
