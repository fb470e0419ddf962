#include "printed_summary.h"

#include <gtest/gtest.h>

#include "devices/device_failure.h"
#include "program_messages.h"
#include "support/memory_printer_destination.h"

namespace zg {
namespace {

// Fails the report it is asked to complete when told to.
class FailingAtCompletion : public MemoryPrinterDestination {
 public:
  bool fail = false;
  void ReportComplete() override {
    if (fail) throw DeviceFailure(EXIT_DEVICE_FAILURE, "refused");
    MemoryPrinterDestination::ReportComplete();
  }
  std::string Describe() const override { return described; }
  std::string described;
};

TEST(PrintedSummaryTest, CountsTheReportsThatCompletedAndSaysWhereTheyWent) {
  FailingAtCompletion paper;
  PrintedRecord record;
  CountingDestination counted(paper, "as given", record);
  counted.Write("chart");
  counted.ReportComplete();
  // A destination that says nothing of itself is named as the command line named it.
  EXPECT_EQ(record.reports, 1);
  EXPECT_EQ(record.where, "as given");
  paper.described = "the CUPS queue office (jobs 3 and 4)";
  counted.ReportComplete();
  paper.fail = true;
  EXPECT_THROW(counted.ReportComplete(), DeviceFailure);
  EXPECT_EQ(record.reports, 2) << "a report that failed is not counted";
  EXPECT_EQ(record.where, "the CUPS queue office (jobs 3 and 4)");
  EXPECT_EQ(paper.Bytes(), "chart");
}

TEST(PrintedSummaryTest, OneLineOrNothing) {
  EXPECT_EQ(PrintedSummary(0, "x.txt"), "");
  EXPECT_EQ(PrintedSummary(1, "zenithgram-printout.txt"),
            "1 report printed to zenithgram-printout.txt");
  EXPECT_EQ(PrintedSummary(2, "the command \"lp -d office\""),
            "2 reports printed to the command \"lp -d office\"");
}

TEST(ProgramMessagesTest, LongLinesBreakAtWords) {
  struct Case {
    std::string text;
    int width;
    std::string lines;
  };
  const std::vector<Case> cases = {
      {"short enough", 80, "short enough"},
      {"no terminal: no break however long", 0, "no terminal: no break however long"},
      {"ab cde fg", 6, "ab cde\nfg"},
      {"abcdefgh ij", 4, "abcdefgh\nij"},    // a word longer than the line stands alone
      {"a  b\nccc dd", 5, "a  b\nccc\ndd"},  // blanks kept, a line end starts afresh
  };
  for (const Case& c : cases) EXPECT_EQ(BreakAtWords(c.text, c.width), c.lines) << c.text;
}

}  // namespace
}  // namespace zg
