#include "backends/printing/cups_destination.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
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
    if (!CupsTestServer::Installed()) return;
    try {
      server_ = std::make_unique<CupsTestServer>();
    } catch (const std::exception& error) {
      startFailure_ = error.what();
      return;
    }
    // Clients that ask for "the configured server" must find this one.
    setenv("CUPS_SERVER", server_->Socket().c_str(), 1);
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
  CupsDestination destination(queue, server_->Socket());
  Printer printer(destination);
  printer.ReportStarts("Zenithgram - ADA LOVELACE");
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
  EXPECT_EQ(JobOutput(queue),
            "STAR CHART \u2500\u2500 \u2588\u2584\u2580 \u25A0\r\n\f\r\nSECOND PAGE "
            "\u00DF\u00B5\r\n\f\r\n");
  EXPECT_EQ(server_->CompletedJobs(queue), 1);
  EXPECT_EQ(server_->JobTitles().back(), "Zenithgram - ADA LOVELACE");
}

TEST_F(CupsDestinationTest, EachReportIsItsOwnJob) {
  std::string queue = NewQueue();
  CupsDestination destination(queue, server_->Socket());
  Printer printer(destination);
  for (const char* name : {"FIRST", "SECOND"}) {
    printer.ReportStarts(name);
    printer.Write(name);
    printer.EndLine();
    printer.PageBreak();
    printer.ReportComplete();
    EXPECT_EQ(JobOutput(queue), std::string(name) + "\r\n\f\r\n");
    EXPECT_EQ(server_->JobTitles().back(), name);
  }
  EXPECT_EQ(server_->CompletedJobs(queue), 2);
}

TEST_F(CupsDestinationTest, UnfinishedReportIsSentWhenTheDestinationCloses) {
  std::string queue = NewQueue();
  {
    CupsDestination destination(queue, server_->Socket());
    destination.Write("HALF A REPORT\r\n");
  }
  EXPECT_EQ(JobOutput(queue), "HALF A REPORT\r\n");
  EXPECT_EQ(server_->JobTitles().back(), "Zenithgram");
}

// Plain `--printer cups`: the default queue of the server CUPS_SERVER names.
TEST_F(CupsDestinationTest, DefaultQueueOfTheConfiguredServer) {
  std::string queue = NewQueue();
  server_->Client({"lpadmin", "-d", queue});
  CupsDestination destination("");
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
  EXPECT_THAT([] { CupsDestination destination("no-such-queue", server_->Socket()); },
              FailsNaming("no-such-queue", "does not exist"));
}

TEST_F(CupsDestinationTest, MissingServerFailsWhenOpened) {
  std::string socket = server_->Path("nobody-listens.sock");
  EXPECT_THAT([&] { CupsDestination destination("office", socket); },
              FailsNaming("office", "cannot reach the CUPS server " + socket + " ("));
}

TEST_F(CupsDestinationTest, RefusedJobFailsAtReportComplete) {
  std::string queue = NewQueue();
  CupsDestination destination(queue, server_->Socket());
  server_->Client({"cupsreject", queue});
  destination.Write("NOBODY TAKES THIS\r\n");
  EXPECT_THAT([&] { destination.ReportComplete(); }, FailsNaming(queue, "not accepting jobs"));
  server_->Client({"cupsaccept", queue});
  destination.ReportComplete();  // the report is kept and goes out once the queue takes jobs
  EXPECT_EQ(JobOutput(queue), "NOBODY TAKES THIS\r\n");
}

}  // namespace
}  // namespace zg
