// A batch at the destinations that make one thing per report: a PDF holds every
// row's pages, and CUPS gets one job per row, titled as the dialogue titles them.
#include "batch/batch_run.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "devices/device_failure.h"
#include "sky/true_sky.h"
#include "support/cups_test_server.h"
#include "support/file_contents.h"
#include "support/pdf_test_support.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

using testing::CupsTestServer;

// Each test writes a small CSV file, sends it through the command-line parser and the run without
// a dialogue, and checks the exit status before it looks at what reached the destination. The PDF
// tests read back pages, printed text and bookmarks. The CUPS test starts its own server and reads
// the jobs that server took.
constexpr auto JOB_LIMIT = std::chrono::seconds(20);
// The second name is quoted because it holds the column separator; unquoted, its comma would split
// the row into four fields.
const std::string THREE_ROWS =
    "name,date,report\n"
    "ann,1955-03-05,full\n"
    "\"Doe, Jane\",1960-07-04,chart\n"
    "bob,2000-12-31,reading\n";

int RunBatch(const std::string& file, const std::string& printer) {
  return RunWithoutDialogue(ParseCommandLine({"--batch", file, "--printer", printer}));
}

TEST(BatchRunTest, APdfHoldsThePagesOfEveryRow) {
  TemporaryFolder folder;
  const std::string rows = folder.Path("people.csv");
  WriteFile(rows, THREE_ROWS);
  ASSERT_EQ(RunBatch(rows, folder.Path("people.pdf")), EXIT_NORMAL);
  // The same rows printed to a text file are the reference that the PDF's pages are compared with.
  ASSERT_EQ(RunBatch(rows, folder.Path("people.txt")), EXIT_NORMAL);
  // The full report takes 4 pages, the chart and the reading one each, so 6 in all.
  EXPECT_EQ(testing::ReadPdfFacts(folder.Path("people.pdf")).pages, 4 + 1 + 1);
  testing::ExpectPdfShowsPrintout(folder.Path("people.pdf"), ReadFile(folder.Path("people.txt")));
}

// A true-sky report is for an instant, and its bookmark says which, as its pages do.
TEST(BatchRunTest, APdfBookmarksATrueSkyReportWithItsInstant) {
  TemporaryFolder folder;
  const std::string rows = folder.Path("people.csv");
  // Each report is a one-page chart, which puts the bookmarks on pages 1, 2 and 3. Bob's time is
  // empty, so his instant is 0 h UT.
  WriteFile(rows,
            "name,date,report,time\n"
            "buzz,1969-07-20,chart,20:17\n"
            "ann,1969-07-20,chart,21:17+01:00\n"
            "bob,1969-07-20,chart,\n");
  const std::string pdf = folder.Path("people.pdf");
  const std::unique_ptr<TrueSky> sky = LoadTrueSky();
  ASSERT_EQ(RunWithoutDialogue(
                ParseCommandLine({"--sky", "true", "--batch", rows, "--printer", pdf}), *sky),
            EXIT_NORMAL);
  const std::vector<testing::OutlineEntry> outline = {
      {"BUZZ, 20 July 1969 at 20:17 UT", 1},
      {"ANN, 20 July 1969 at 21:17 UT+01:00", 2},
      {"BOB, 20 July 1969 at 00:00 UT", 3},
  };
  EXPECT_EQ(testing::ReadPdfOutline(pdf), outline);
}

TEST(BatchRunTest, CupsGetsOneTitledJobPerRow) {
  if (!CupsTestServer::Installed()) GTEST_SKIP() << "cupsd is not installed";
  CupsTestServer server;
  server.AddTextQueue("batch");
  setenv("CUPS_SERVER", server.Socket().c_str(), 1);
  TemporaryFolder folder;
  const std::string rows = folder.Path("people.csv");
  WriteFile(rows, THREE_ROWS);
  const int status = RunBatch(rows, "cups:batch");
  // Unset before the status is asserted: a failed ASSERT returns from the test at once and would
  // leave the variable set for later tests in this process.
  unsetenv("CUPS_SERVER");
  ASSERT_EQ(status, EXIT_NORMAL);
  // CUPS works through its queue on its own after the run has returned, so jobs are counted only
  // once the queue is idle.
  ASSERT_TRUE(server.WaitUntilIdle("batch", JOB_LIMIT));
  EXPECT_EQ(server.CompletedJobs("batch"), 3);
  EXPECT_EQ(
      server.JobTitles(),
      (std::vector<std::string>{"Zenithgram - ANN", "Zenithgram - DOE JANE", "Zenithgram - BOB"}));
}

}  // namespace
}  // namespace zg
