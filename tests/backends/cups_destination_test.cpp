#include "backends/printing/cups/cups_destination.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "devices/device_failure.h"
#include "devices/printer.h"
#include "support/cups_test_server.h"
#include "support/device_failure_matcher.h"
#include "support/file_contents.h"

namespace zg {
namespace {

using testing::CupsTestServer;

constexpr auto JOB_LIMIT = std::chrono::seconds(10);

// One scheduler for the whole suite: starting it is the slow part.
class CupsDestinationTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = testing::StartCupsTestServer(startFailure_);
    // Clients that ask for "the configured server" must find this one.
    if (server_) setenv("CUPS_SERVER", server_->Socket().c_str(), 1);
  }
  static void TearDownTestSuite() {
    server_.reset();
    unsetenv("CUPS_SERVER");
  }
  void SetUp() override {
    if (!CupsTestServer::Installed()) GTEST_SKIP() << "cupsd is not installed";
    ASSERT_TRUE(server_) << "the test cupsd did not start: " << startFailure_;
  }

  // A fresh queue per test, so that no test sees another's jobs.
  static std::string NewQueue() {
    std::string queue = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    server_->AddTextQueue(queue);
    return queue;
  }

  static std::string JobOutput(const std::string& queue) {
    EXPECT_TRUE(server_->WaitUntilIdle(queue, JOB_LIMIT)) << "the job did not finish";
    return ReadFile(server_->OutputOf(queue));
  }

  static std::unique_ptr<CupsTestServer> server_;
  static std::string startFailure_;
};

std::unique_ptr<CupsTestServer> CupsDestinationTest::server_;
std::string CupsDestinationTest::startFailure_;

TEST_F(CupsDestinationTest, ReportBecomesOneTitledUtf8JobWhenComplete) {
  std::string queue = NewQueue();
  CupsDestination destination(queue, "letter", server_->Socket());
  Printer printer(destination);
  printer.ReportStarts({"ADA LOVELACE", "10 December 1815"});
  printer.Write("STAR CHART \xC4\xC4 \xDB\xDC\xDF \xFE");
  printer.EndLine();
  printer.PageBreak();
  printer.Write("SECOND PAGE \xE1\xE6");
  printer.EndLine();
  printer.PageBreak();
  EXPECT_EQ(server_->CompletedJobs(queue), 0);
  EXPECT_TRUE(server_->WaitUntilIdle(queue, JOB_LIMIT));
  EXPECT_FALSE(std::filesystem::exists(server_->OutputOf(queue)))
      << "sent before the report completed";
  printer.ReportComplete();
  // The line end after the last page break would start an empty sheet.
  EXPECT_EQ(JobOutput(queue),
            "STAR CHART \u2500\u2500 \u2588\u2584\u2580 \u25A0\r\n\f\r\nSECOND PAGE "
            "\u00DF\u00B5\r\n\f");
  EXPECT_EQ(server_->CompletedJobs(queue), 1);
  EXPECT_EQ(server_->JobTitles().back(), "Zenithgram - ADA LOVELACE");
}

TEST_F(CupsDestinationTest, EachReportIsItsOwnJob) {
  std::string queue = NewQueue();
  CupsDestination destination(queue, "letter", server_->Socket());
  Printer printer(destination);
  for (const char* name : {"FIRST", "SECOND"}) {
    printer.ReportStarts({name, "1 January 1900"});
    printer.Write(name);
    printer.EndLine();
    printer.PageBreak();
    printer.ReportComplete();
    EXPECT_EQ(JobOutput(queue), std::string(name) + "\r\n\f");
    EXPECT_EQ(server_->JobTitles().back(), std::string("Zenithgram - ") + name);
  }
  EXPECT_EQ(server_->CompletedJobs(queue), 2);
}

// The program was stopped in the middle of the report: nothing is sent behind
// the user's back.
TEST_F(CupsDestinationTest, AReportCutShortIsNotSent) {
  std::string queue = NewQueue();
  {
    CupsDestination destination(queue, "letter", server_->Socket());
    destination.Write("HALF A REPORT\r\n");
  }
  EXPECT_TRUE(server_->WaitUntilIdle(queue, JOB_LIMIT));
  EXPECT_EQ(server_->CompletedJobs(queue), 0);
  EXPECT_FALSE(std::filesystem::exists(server_->OutputOf(queue)));
}

// Plain `--printer cups`: the default queue of the server CUPS_SERVER names.
TEST_F(CupsDestinationTest, DefaultQueueOfTheConfiguredServer) {
  std::string queue = NewQueue();
  server_->Client({"lpadmin", "-d", queue});
  CupsDestination destination("", "letter");
  EXPECT_EQ(destination.Queue(), queue);
  destination.Write("TO THE DEFAULT QUEUE\r\n");
  destination.ReportComplete();
  EXPECT_EQ(JobOutput(queue), "TO THE DEFAULT QUEUE\r\n");
}

// A device failure whose message names the queue's destination and the reason.
auto FailsNaming(const std::string& queue, const std::string& reason) {
  return ThrowsDeviceFailure(
      EXIT_DEVICE_FAILURE,
      ::testing::AllOf(::testing::HasSubstr("printer destination \"cups:" + queue + "\""),
                       ::testing::HasSubstr(reason)));
}

TEST_F(CupsDestinationTest, UnknownQueueFailsWhenOpened) {
  EXPECT_THAT([] { CupsDestination destination("no-such-queue", "letter", server_->Socket()); },
              FailsNaming("no-such-queue", "does not exist"));
}

TEST_F(CupsDestinationTest, MissingServerFailsWhenOpened) {
  std::string socket = server_->Path("nobody-listens.sock");
  EXPECT_THAT([&] { CupsDestination destination("office", "letter", socket); },
              FailsNaming("office", "the CUPS scheduler at " + socket +
                                        " is not running (check it with \"lpstat -r\")"));
}

TEST_F(CupsDestinationTest, RefusedJobFailsAtReportComplete) {
  std::string queue = NewQueue();
  CupsDestination destination(queue, "letter", server_->Socket());
  server_->Client({"cupsreject", queue});
  destination.Write("NOBODY TAKES THIS\r\n");
  EXPECT_THAT([&] { destination.ReportComplete(); }, FailsNaming(queue, "not accepting jobs"));
  // The report that failed is gone: it is not sent once the queue takes jobs
  // again, and the next report is a job of its own.
  server_->Client({"cupsaccept", queue});
  destination.ReportComplete();
  EXPECT_TRUE(server_->WaitUntilIdle(queue, JOB_LIMIT));
  EXPECT_EQ(server_->CompletedJobs(queue), 0);
  destination.Write("NEXT REPORT\r\n");
  destination.ReportComplete();
  EXPECT_EQ(JobOutput(queue), "NEXT REPORT\r\n");
  EXPECT_EQ(server_->CompletedJobs(queue), 1);
}

// The paper, and the page on it that the report was laid out for.
TEST_F(CupsDestinationTest, JobsAskForThePaperAndThePageTheReportWasLaidOutFor) {
  std::string queue = NewQueue();
  for (const char* media : {"a4", "letter"}) {
    CupsDestination destination(queue, media, server_->Socket());
    destination.Write("PAGE\r\n\f\r\n");
    destination.ReportComplete();
    JobOutput(queue);
    const std::string options = server_->JobOptions().back();
    for (const std::string& option :
         {std::string("media=") + media, std::string("cpi=10"), std::string("lpi=6"),
          std::string("page-left=10"), std::string("page-right=9"), std::string("page-top=18"),
          std::string("page-bottom=18")}) {
      EXPECT_NE((" " + options + " ").find(" " + option + " "), std::string::npos)
          << option << " in " << options;
    }
  }
}

TEST_F(CupsDestinationTest, DescribesTheQueueAndTheJobsSentToIt) {
  std::string queue = NewQueue();
  CupsDestination destination(queue, "letter", server_->Socket());
  EXPECT_EQ(destination.Describe(), "the CUPS queue " + queue);
  for (int report = 0; report < 3; ++report) {
    destination.Write("REPORT\r\n\f\r\n");
    destination.ReportComplete();
  }
  JobOutput(queue);
  // Lines of "QUEUE-ID user size date".
  std::vector<int> ids;
  std::istringstream listing(server_->Client({"lpstat", "-W", "completed", "-o", queue}));
  for (std::string job; listing >> job; listing.ignore(1000, '\n'))
    ids.push_back(std::stoi(job.substr(queue.size() + 1)));
  std::sort(ids.begin(), ids.end());
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_EQ(destination.Describe(), "the CUPS queue " + queue + " (jobs " + std::to_string(ids[0]) +
                                        ", " + std::to_string(ids[1]) + " and " +
                                        std::to_string(ids[2]) + ")");
}

// A scheduler that hangs (stopped with SIGSTOP): the lookup and the job each give
// up after the patience with a message naming the server.
TEST_F(CupsDestinationTest, AServerThatStopsAnsweringFailsAfterThePatience) {
  constexpr auto PATIENCE = std::chrono::seconds(1);
  constexpr auto BOUND = 10 * PATIENCE;
  std::string queue = NewQueue();
  const std::string noAnswer =
      "the CUPS scheduler at " + server_->Socket() + " did not answer within 1 second";
  CupsDestination destination(queue, "letter", server_->Socket(), PATIENCE);
  server_->Freeze();
  destination.Write("NOBODY ANSWERS\r\n");
  auto start = std::chrono::steady_clock::now();
  EXPECT_THAT([&] { destination.ReportComplete(); }, FailsNaming(queue, noAnswer));
  EXPECT_LT(std::chrono::steady_clock::now() - start, BOUND);
  start = std::chrono::steady_clock::now();
  EXPECT_THAT([&] { CupsDestination lookup(queue, "letter", server_->Socket(), PATIENCE); },
              FailsNaming(queue, noAnswer));
  EXPECT_LT(std::chrono::steady_clock::now() - start, BOUND);
  server_->Thaw();
}

// The text of a job never makes an empty sheet; the text of every page is kept.
TEST(CupsJobTextTest, NoEmptySheets) {
  struct Case {
    std::string printed;
    std::string job;
  };
  const std::vector<Case> cases = {
      {"A\r\n\f\r\n", "A\r\n\f"},
      {"A\r\n\f\r\nB\r\n\f\r\n", "A\r\n\f\r\nB\r\n\f"},
      {"A\r\n\f\r\n\r\n  \r\n", "A\r\n\f"},                    // blank lines at the end
      {"A\r\n\f\r\n\f\r\nB\r\n\f\r\n", "A\r\n\f\r\nB\r\n\f"},  // an empty page
      {"\f\r\nA\r\n\f\r\n", "\r\nA\r\n\f"},                    // a break before anything
      {"A\r\n", "A\r\n"},                                      // no break at all
      {"\xC4\xDB\f\r\n", "\u2500\u2588\f"},                    // code page 437 as UTF-8
      {"\r\n\f\r\n", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CupsJobText(c.printed), c.job) << c.printed;
}

}  // namespace
}  // namespace zg
