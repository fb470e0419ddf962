/*
 * Decides what each report option makes and prints the sections in a fixed order: chart, data
 * tables, reading, ascendant page. FiguresOf and PrintReportSections both go by SectionsOf, so the
 * figures computed match the pages printed. The horoscope's positions must be computed before
 * printing, and everything printed lies between ReportStarts and ReportComplete.
 */
#include "session/report_sections.h"

#include <string>

#include "numbers/date_text.h"
#include "numbers/sky_mark.h"
#include "reading/interpretation_texts.h"
#include "reading/printed_reading.h"
#include "report/ascendant_page.h"
#include "report/data_tables.h"
#include "report/star_chart.h"

namespace zg {

ReportSections SectionsOf(ReportOption option) {
  switch (option) {
    case ReportOption::FULL_REPORT:
      return {.starChart = true, .dataTables = true, .reading = true, .ascendantPage = true};
    case ReportOption::STAR_CHART:
      return {.starChart = true};
    case ReportOption::CHART_AND_READING:
      return {.starChart = true, .reading = true};
    case ReportOption::READING:
      return {.reading = true};
    case ReportOption::READING_ON_SCREEN:
      return {.onScreen = true};
    case ReportOption::NONE:
      break;
  }
  // NONE ends here, as does a number that is no option, with every flag false.
  return {};
}

Figures FiguresOf(ReportOption option) {
  return SectionsOf(option).dataTables ? Figures::DATA_PAGE : Figures::PLACES;
}

void PrintReportSections(Devices& devices, const Horoscope& horoscope) {
  const ReportSections sections = SectionsOf(horoscope.option);
  const ReportInput input = horoscope.Input();
  Printer& printer = devices.printer;
  const std::string birthDate = PlainDateText(input.birth.day, input.birth.month, input.birth.year);
  const std::string instant =
      BirthInstant(input.ephemeris.sky != SkyKind::CLASSIC, input.birth.time);
  printer.ReportStarts({input.birth.personName, birthDate, instant});
  if (sections.starChart) {
    // The chart is told what follows it: only the full report has data tables next, and a chart
    // printed alone also counts as OTHER_PAGES.
    PrintStarChart(devices, input,
                   sections.dataTables ? AfterChart::DATA_TABLES : AfterChart::OTHER_PAGES);
    printer.PageBreak();
  }
  if (sections.dataTables) {
    PrintDataTables(printer, input);
    printer.PageBreak();
  }
  if (sections.reading) {
    PrintReading(printer, input);
    printer.PageBreak();
  }
  if (sections.ascendantPage) {
    PrintAscendantPage(printer, input, ASCENDANT_TEXTS);
    printer.PageBreak();
  }
  printer.ReportComplete();
}

}  // namespace zg
