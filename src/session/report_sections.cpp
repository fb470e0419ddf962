#include "session/report_sections.h"

#include <string>

#include "numbers/date_text.h"
#include "reading/ascendant_page.h"
#include "reading/printed_reading.h"
#include "report/data_tables.h"
#include "report/star_chart.h"

namespace zg {

ReportSections SectionsOf(ReportOption option) {
  switch (option) {
    case ReportOption::FULL_REPORT:
      return {.starChart = true, .dataTables = true, .reading = true, .ascendantPage = true};
    case ReportOption::STAR_CHART:
      return {.starChart = true};
    case ReportOption::CHART_AND_ANALYSIS:
      return {.starChart = true, .reading = true};
    case ReportOption::ANALYSIS:
      return {.reading = true};
    case ReportOption::ANALYSIS_ON_SCREEN:
      return {.onScreen = true};
    case ReportOption::NONE:
      break;
  }
  return {};
}

Figures FiguresOf(ReportOption option) {
  return SectionsOf(option).dataTables ? Figures::DATA_PAGE : Figures::PLACES;
}

void PrintReportSections(Devices& devices, const ReportInput& input) {
  const ReportSections sections = SectionsOf(input.option);
  Printer& printer = devices.printer;
  const std::string birthDate = PlainDateText(input.birth.day, input.birth.month, input.birth.year);
  printer.ReportStarts({input.birth.personName, birthDate});
  if (sections.starChart) {
    PrintStarChart(devices, input);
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
    PrintAscendantPage(printer, input);
    printer.PageBreak();
  }
  printer.ReportComplete();
}

}  // namespace zg
