// What each menu option puts on the printer: its pages in their order, each ended
// by a form feed, framed as one report, the chart's last note true to what follows it.
#include "session/report_sections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/report_without_dialogue.h"
#include "support/fake_clock.h"
#include "support/memory_printer_destination.h"
#include "support/scripted_keyboard.h"

namespace zg {
namespace {

// Counts the reports begun as well as those completed.
class FramedDestination : public MemoryPrinterDestination {
 public:
  void ReportStarts(const ReportHeading& heading) override {
    ++reportsStarted_;
    name_ = heading.name;
  }
  int ReportsStarted() const { return reportsStarted_; }
  const std::string& Name() const { return name_; }

 private:
  int reportsStarted_ = 0;
  std::string name_;
};

// Each page's first words that tell which section it is.
constexpr std::pair<const char*, const char*> PAGE_MARKS[] = {
    {"ASTROLOGICAL NATAL HOROSCOPE FOR", "chart"},
    {"TABLE of PRECISION ASTRONOMICAL DATA for", "data"},
    {"ASTROLOGICAL READING FOR", "reading"},
    {"ASCENDANT SIGN, OPPOSITIONS and CONJUNCTIONS for", "ascendant"},
};

// The sections of the printed bytes, a page for each form feed; "?" for a page
// that none of the marks opens, "unended" for bytes after the last form feed.
std::vector<std::string> PagesOf(const std::string& bytes) {
  std::vector<std::string> pages;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find('\f', start)) != std::string::npos; start = end + 1) {
    const std::string page = bytes.substr(start, end - start);
    std::string kind = "?";
    for (const auto& [mark, name] : PAGE_MARKS) {
      if (page.find(mark) != std::string::npos && kind == "?") kind = name;
    }
    pages.push_back(kind);
  }
  if (bytes.substr(start).find_first_not_of("\r\n") != std::string::npos)
    pages.push_back("unended");
  return pages;
}

struct PrintedOption {
  ReportOption option;
  std::vector<std::string> pages;
  const char* chartNote;  // the chart's last line, where there is a chart
};

constexpr const char* TABLES_FOLLOW = "The Information in the Following Astronomical Tables";
constexpr const char* NO_TABLES = "Detailed Astronomical Tables Should be Used";

TEST(ReportSectionsTest, EachOptionPrintsItsPagesInOrderAsOneReport) {
  const PrintedOption cases[] = {
      {ReportOption::FULL_REPORT, {"chart", "data", "reading", "ascendant"}, TABLES_FOLLOW},
      {ReportOption::STAR_CHART, {"chart"}, NO_TABLES},
      {ReportOption::CHART_AND_READING, {"chart", "reading"}, NO_TABLES},
      {ReportOption::READING, {"reading"}, nullptr},
  };
  for (const PrintedOption& c : cases) {
    const Horoscope horoscope = ComputedHoroscope({1955, 3, 15, "JOHN DOE"}, c.option);
    FramedDestination destination;
    Printer printer(destination);
    Screen screen;
    ScriptedKeyboard keyboard;
    FakeClock clock;
    Devices devices{screen, keyboard, printer, clock};
    PrintReportSections(devices, horoscope);

    const int option = static_cast<int>(c.option);
    EXPECT_EQ(PagesOf(destination.Bytes()), c.pages) << "option " << option;
    EXPECT_EQ(destination.ReportsStarted(), 1) << "option " << option;
    EXPECT_EQ(destination.ReportsCompleted(), 1) << "option " << option;
    EXPECT_EQ(destination.Name(), "JOHN DOE");
    const std::string& bytes = destination.Bytes();
    EXPECT_EQ(bytes.find(TABLES_FOLLOW) != std::string::npos, c.chartNote == TABLES_FOLLOW)
        << "option " << option;
    EXPECT_EQ(bytes.find(NO_TABLES) != std::string::npos, c.chartNote == NO_TABLES)
        << "option " << option;
  }
}

}  // namespace
}  // namespace zg
