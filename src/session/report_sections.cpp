#include "session/report_sections.h"

#include <string>

#include "reading/ascendant_page.h"
#include "reading/printed_reading.h"
#include "report/data_tables.h"
#include "report/star_chart.h"
#include "session/product_logo.h"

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

void PrintReportSections(Devices& devices, const ReportInput& input) {
  const ReportSections sections = SectionsOf(input.option);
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
