#include "session/report_sequence.h"

#include <string>

#include "astro/positions.h"
#include "reading/ascendant_page.h"
#include "reading/printed_reading.h"
#include "reading/screen_reading.h"
#include "report/data_tables.h"
#include "report/star_chart.h"
#include "session/startup.h"
#include "ui/centered_text.h"
#include "ui/colours.h"
#include "ui/line_input.h"

namespace zg {
namespace {

constexpr int FIRST_CLEARED_ROW = 5;
constexpr int MESSAGE_ROW = 10;
constexpr int KEY_PROMPT_ROW = 22;

void ShowWaitingMessage(Screen& screen) {
  ClearRows(screen, FIRST_CLEARED_ROW);
  screen.SetForeground(colour::BLINKING_RED);
  PrintCentered(screen, "THE COMPUTER IS THINKING! PLEASE WAIT FOR RESULTS", MESSAGE_ROW);
  screen.SetForeground(colour::BLACK);
}

// Which sections an option prints; every printed section is followed by a page
// break, so that the next one (and the next report) starts on a new sheet.
struct Sections {
  bool starChart;
  bool dataTables;
  bool reading;
  bool ascendantPage;
};

Sections SectionsOf(ReportOption option) {
  switch (option) {
    case ReportOption::FULL_REPORT:
      return {true, true, true, true};
    case ReportOption::STAR_CHART:
      return {true, false, false, false};
    case ReportOption::CHART_AND_ANALYSIS:
      return {true, false, true, false};
    case ReportOption::ANALYSIS:
      return {false, false, true, false};
    default:
      return {false, false, false, false};
  }
}

void PrintSections(Devices& devices, const ReportInput& input) {
  const Sections sections = SectionsOf(input.option);
  Printer& printer = devices.printer;
  printer.ReportStarts(std::string(PRODUCT_NAME) + " - " + input.birth.personName);
  if (sections.starChart) {
    PrintStarChart(devices, input);
    printer.PageBreak();
  }
  if (sections.dataTables) {
    PrintDataTables(printer, input);
    printer.PageBreak();
  }
  if (sections.reading) {
    PrintReading(devices, input);
    printer.PageBreak();
  }
  if (sections.ascendantPage) {
    PrintAscendantPage(printer, input);
    printer.PageBreak();
  }
  printer.ReportComplete();
}

}  // namespace

void ShowPrinterReadyWarning(Devices& devices) {
  devices.screen.SetForeground(colour::RED);
  ClearRows(devices.screen, FIRST_CLEARED_ROW);
  PrintCentered(devices.screen, "CHECK THAT THE PRINTER IS ON, READY AND AT TOP OF FORM",
                MESSAGE_ROW);
  WaitForKey(devices, KEY_PROMPT_ROW);
}

void ProduceReport(Devices& devices, Horoscope& horoscope) {
  const bool onScreen = horoscope.option == ReportOption::ANALYSIS_ON_SCREEN;
  if (!onScreen) ShowPrinterReadyWarning(devices);
  ShowWaitingMessage(devices.screen);
  horoscope.ephemeris = ComputePositions(horoscope.birth);
  if (onScreen) {
    ShowReading(devices, horoscope.Input());
  } else {
    PrintSections(devices, horoscope.Input());
  }
}

}  // namespace zg
