#include "core/printed_summary.h"

#include <gtest/gtest.h>

#include "core/program_messages.h"
#include "devices/device_failure.h"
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

// Holds completed reports until MakeDurable(), or until it holds three; a failure
// to write them takes them all out.
class HoldingInGroups : public MemoryPrinterDestination {
 public:
  bool fail = false;
  void ReportComplete() override {
    ++held;
    if (held == 3) WriteGroup();
  }
  void MakeDurable() override { WriteGroup(); }
  int ReportsHeld() const override { return held; }
  int held = 0;
  int written = 0;

 private:
  void WriteGroup() {
    const int group = held;
    held = 0;
    if (fail && group > 0) throw DeviceFailure(EXIT_DEVICE_FAILURE, "disk full");
    written += group;
  }
};

// A report counted complete is one the destination has written or still holds:
// the batch's stop message names only reports that are in the file.
TEST(PrintedSummaryTest, ReportsAGroupFailedToWriteAreNoLongerCounted) {
  HoldingInGroups paper;
  PrintedRecord record;
  CountingDestination counted(paper, "out.txt", record);
  counted.ReportComplete();
  counted.ReportComplete();
  EXPECT_EQ(counted.ReportsHeld(), 2);
  EXPECT_EQ(record.reports, 2);
  counted.MakeDurable();
  counted.ReportComplete();
  paper.fail = true;
  EXPECT_THROW(counted.MakeDurable(), DeviceFailure);
  EXPECT_EQ(record.reports, 2) << "the held report lost with its group is still counted";
  paper.fail = false;
  counted.ReportComplete();
  counted.ReportComplete();
  paper.fail = true;
  EXPECT_THROW(counted.ReportComplete(), DeviceFailure);
  EXPECT_EQ(record.reports, paper.written) << "a group lost as a report completes";
  counted.MakeDurable();  // nothing held: nothing lost
  EXPECT_EQ(record.reports, 2);
}

PrintedRecord Record(int reports, std::string where, bool appended = false) {
  PrintedRecord record;
  record.reports = reports;
  record.where = std::move(where);
  record.appended = appended;
  return record;
}

TEST(PrintedSummaryTest, OneLineOrNothing) {
  EXPECT_EQ(PrintedSummary(Record(0, "x.txt")), "");
  EXPECT_EQ(PrintedSummary(Record(1, "zenithgram-printout.txt")),
            "1 report printed to zenithgram-printout.txt");
  EXPECT_EQ(PrintedSummary(Record(2, "the command \"lp -d office\"")),
            "2 reports printed to the command \"lp -d office\"");
  EXPECT_EQ(PrintedSummary(Record(3, "out.txt", true)), "3 reports appended to out.txt");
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
      // A clause ends the line rather than a word in the middle of the next one.
      {"zenithgram: stopped at big.csv:8061 (row 8060 of 20000); complete before it: 8059 "
       "reports printed to out.txt",
       80,
       "zenithgram: stopped at big.csv:8061 (row 8060 of 20000);\ncomplete before it: 8059 "
       "reports printed to out.txt"},
      {"aaaa bbbb; cc dd ee; ff gg hh", 12, "aaaa bbbb;\ncc dd ee;\nff gg hh"},
      // Not inside quotes, and not when that would leave less than half a line.
      {"to \"a; b c\" d", 10, "to \"a; b\nc\" d"},
      {"a; bbbb cccc dddd", 10, "a; bbbb\ncccc dddd"},
  };
  for (const Case& c : cases) EXPECT_EQ(BreakAtWords(c.text, c.width), c.lines) << c.text;
}

}  // namespace
}  // namespace zg
