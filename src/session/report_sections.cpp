#include "session/report_sections.h"

#include <string>

#include "numbers/date_text.h"
#include "reading/ascendant_page.h"
#include "reading/printed_reading.h"
#include "report/data_tables.h"
#include "report/star_chart.h"

namespace zg {
namespace {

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

}  // namespace

void PrintReportSections(Devices& devices, const ReportInput& input) {
  const Sections sections = SectionsOf(input.option);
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
    PrintReading(devices, input);
    printer.PageBreak();
  }
  if (sections.ascendantPage) {
    PrintAscendantPage(printer, input);
    printer.PageBreak();
  }
  printer.ReportComplete();
}

}  // namespace zg
