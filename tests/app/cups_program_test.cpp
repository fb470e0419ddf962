// The program printing through a private CUPS scheduler, reached from outside:
// a scheduler that stops answering, signals at chosen moments, a job refused, a
// scheduler that is not running, and the line that says where the jobs went.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <thread>

#include "support/cups_test_server.h"
#include "support/file_contents.h"
#include "support/running_program.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

using testing::CupsTestServer;
using testing::RunningProgram;
using namespace std::chrono_literals;

// Title key, 5 March 1955, the name, option 2 and the printer-ready key.
constexpr const char* STAR_CHART = "x55\r3\r5\rYann\rY2 ";
constexpr const char* ANOTHER = "Y";
constexpr const char* NO_MORE = "Nk";
// The program ends within a second of a signal; ten times that is the bound.
constexpr auto SIGNAL_BOUND = 10s;
// The bound on the scheduler's jobs only ends a run that hangs, since a batch of
// 24 jobs under the sanitizers on a loaded machine takes seconds.
constexpr auto JOB_LIMIT = std::chrono::seconds(60);
// Long enough for the program to be waiting for the frozen scheduler.
constexpr auto SETTLE = 500ms;
constexpr auto POLL = 20ms;

class CupsProgramTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = testing::StartCupsTestServer(startFailure_); }
  static void TearDownTestSuite() { server_.reset(); }
  void SetUp() override {
    if (!CupsTestServer::Installed()) GTEST_SKIP() << "cupsd is not installed";
    ASSERT_TRUE(server_) << "the test cupsd did not start: " << startFailure_;
    queue_ = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    server_->AddTextQueue(queue_);
  }
  void TearDown() override {
    if (server_) server_->Thaw();
  }

  // The program printing to the queue; further environment entries set its patience.
  std::unique_ptr<RunningProgram> Start(const std::vector<std::string>& environment = {}) {
    std::vector<std::string> entries = {"CUPS_SERVER=" + server_->Socket()};
    entries.insert(entries.end(), environment.begin(), environment.end());
    return std::make_unique<RunningProgram>(std::vector<std::string>{"--printer", "cups:" + queue_},
                                            entries);
  }
  // Waits until the queue has printed the given number of jobs and has no other.
  void WaitForJobs(int jobs) {
    const auto deadline = std::chrono::steady_clock::now() + JOB_LIMIT;
    while (server_->CompletedJobs(queue_) < jobs && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(POLL);
    ASSERT_TRUE(server_->WaitUntilIdle(queue_, JOB_LIMIT));
    ASSERT_EQ(server_->CompletedJobs(queue_), jobs);
  }

  static std::unique_ptr<CupsTestServer> server_;
  static std::string startFailure_;
  std::string queue_;
};

std::unique_ptr<CupsTestServer> CupsProgramTest::server_;
std::string CupsProgramTest::startFailure_;

// The text with every run of digits (the job ids) as "N".
std::string DigitsAsN(const std::string& text) {
  std::string shown;
  for (char ch : text) {
    const bool digit = ch >= '0' && ch <= '9';
    if (!digit) {
      shown += ch;
    } else if (shown.empty() || shown.back() != 'N') {
      shown += 'N';
    }
  }
  return shown;
}

struct SignalCase {
  int number;
  int status;
  const char* message;
};
const std::vector<SignalCase> SIGNALS = {
    {SIGINT, 130, "zenithgram: interrupted\n"},
    {SIGTERM, 128 + SIGTERM, "zenithgram: terminated (SIGTERM)\n"},
    {SIGHUP, 128 + SIGHUP, "zenithgram: the terminal hung up (SIGHUP)\n"},
};

TEST_F(CupsProgramTest, ASignalEndsTheWaitForAFrozenSchedulerAtStartUp) {
  for (const SignalCase& c : SIGNALS) {
    server_->Freeze();
    auto program = Start();
    std::this_thread::sleep_for(SETTLE);
    program->Signal(c.number);
    EXPECT_EQ(program->WaitForExit(SIGNAL_BOUND), c.status) << c.message;
    EXPECT_EQ(program->Errors(), c.message);
    server_->Thaw();
  }
}

TEST_F(CupsProgramTest, ASignalEndsTheWaitForAFrozenSchedulerBetweenReports) {
  auto program = Start();
  program->Type(STAR_CHART);
  WaitForJobs(1);
  server_->Freeze();
  program->Type(std::string(ANOTHER) + STAR_CHART);
  std::this_thread::sleep_for(SETTLE);
  program->Signal(SIGTERM);
  EXPECT_EQ(program->WaitForExit(SIGNAL_BOUND), 128 + SIGTERM);
  // The second report went out whole: the scheduler prints it once it goes on.
  EXPECT_EQ(DigitsAsN(program->Errors()),
            "zenithgram: N reports printed to the CUPS queue " + queue_ +
                " (job N and a job the scheduler has not yet confirmed)\nzenithgram: terminated "
                "(SIGTERM)\n");
  server_->Thaw();
  WaitForJobs(2);
}

// Without a signal the program gives up on its own, naming the scheduler, after
// the patience its environment sets.
TEST_F(CupsProgramTest, AFrozenSchedulerEndsTheProgramAfterThePatience) {
  constexpr auto PATIENCE = 1s;
  server_->Freeze();
  auto program = Start({"ZENITHGRAM_CUPS_TIMEOUT=1"});
  EXPECT_EQ(program->WaitForExit(10 * PATIENCE), 1);
  EXPECT_EQ(program->Errors(), "zenithgram: cannot print to printer destination \"cups:" + queue_ +
                                   "\": the CUPS scheduler at " + server_->Socket() +
                                   " did not answer within 1 second\n");
}

// A patience that is no whole number of seconds up to an hour is refused before
// the program asks the scheduler anything.
TEST_F(CupsProgramTest, APatienceThatIsNoNumberOfSecondsIsRefused) {
  for (const char* setting : {"0", "1.5", "ten", "3601", "-2", "99999999999"}) {
    server_->Freeze();
    auto program = Start({std::string("ZENITHGRAM_CUPS_TIMEOUT=") + setting});
    EXPECT_EQ(program->WaitForExit(SIGNAL_BOUND), 1) << setting;
    EXPECT_EQ(program->Errors(),
              "zenithgram: cannot print to printer destination \"cups:" + queue_ +
                  "\": ZENITHGRAM_CUPS_TIMEOUT must be a whole number of "
                  "seconds from 1 to 3600\n")
        << setting;
    server_->Thaw();
  }
}

// One failure, one message; the report that failed is not sent later.
TEST_F(CupsProgramTest, ARefusedJobIsReportedOnceAndNeverSent) {
  server_->Client({"cupsreject", queue_});
  auto program = Start();
  program->Type(std::string(STAR_CHART) + NO_MORE);
  EXPECT_EQ(program->WaitForExit(SIGNAL_BOUND), 1);
  server_->Client({"cupsaccept", queue_});
  const std::string& errors = program->Errors();
  EXPECT_TRUE(errors.starts_with("zenithgram: cannot print to printer destination \"cups:" +
                                 queue_ + "\": the job was refused ("))
      << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  WaitForJobs(0);
}

TEST_F(CupsProgramTest, TheLastLineSaysWhichJobsWentToTheQueue) {
  auto program = Start();
  program->Type(std::string(STAR_CHART) + ANOTHER + STAR_CHART + NO_MORE);
  EXPECT_EQ(program->WaitForExit(JOB_LIMIT), 0);
  EXPECT_EQ(DigitsAsN(program->Errors()),
            "zenithgram: N reports printed to the CUPS queue " + queue_ + " (jobs N and N)\n");
}

// The rows of a batch whose names are "B<round>R<row>" that the server printed:
// the titles end with " - " and the row's name.
std::set<std::string> PrintedRows(const std::vector<std::string>& titles, int round) {
  const std::string prefix = "B" + std::to_string(round) + "R";
  std::set<std::string> rows;
  for (const std::string& title : titles) {
    const std::size_t dash = title.rfind(" - ");
    if (dash == std::string::npos) continue;
    const std::string row = title.substr(dash + 3);
    const std::string digits = row.substr(std::min(row.size(), prefix.size()));
    if (row.starts_with(prefix) && !digits.empty() &&
        digits.find_first_not_of("0123456789") == std::string::npos) {
      rows.insert(row);
    }
  }
  return rows;
}

// The rows a stopped batch's message calls complete: the first N.
std::set<std::string> RowsCalledComplete(const std::string& errors, int round) {
  constexpr std::string_view MARK = "complete before it: ";
  std::set<std::string> rows;
  const std::size_t at = errors.find(MARK);
  if (at == std::string::npos) return rows;
  const std::size_t digits = at + MARK.size();
  const std::size_t end = errors.find_first_not_of("0123456789", digits);
  if (end == digits || errors.compare(end, 7, " report") != 0) return rows;
  const int complete = std::stoi(errors.substr(digits, end - digits));
  for (int row = 1; row <= complete; ++row) {
    rows.insert("B" + std::to_string(round) + "R" + std::to_string(row));
  }
  return rows;
}

// A batch stopped by a signal while the scheduler is frozen, at a different
// moment of its requests each round: once the scheduler goes on, it has printed
// exactly the rows the message called complete, and holds no job.
TEST_F(CupsProgramTest, ABatchStoppedWhileTheSchedulerIsFrozenLeavesWhatTheMessageSaid) {
  constexpr int ROUNDS = 8;
  constexpr int ROWS = 400;
  constexpr auto FIRST_JOBS = 100ms;
  constexpr auto STEP = 7ms;
  TemporaryFolder folder;
  for (int round = 0; round < ROUNDS; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::string rows = "date,name,report\n";
    for (int row = 1; row <= ROWS; ++row) {
      rows += "1955-03-05,B" + std::to_string(round) + "R" + std::to_string(row) + ",chart\n";
    }
    WriteFile(folder.Path("rows.csv"), rows);
    RunningProgram program({"--batch", folder.Path("rows.csv"), "--printer", "cups:" + queue_},
                           {"CUPS_SERVER=" + server_->Socket()}, false);
    std::this_thread::sleep_for(FIRST_JOBS + round * STEP);
    server_->Freeze();
    std::this_thread::sleep_for(SETTLE);
    program.Signal(SIGTERM);
    EXPECT_EQ(program.WaitForExit(SIGNAL_BOUND), 128 + SIGTERM);
    server_->Thaw();
    const bool idle = server_->WaitUntilIdle(queue_, JOB_LIMIT);
    EXPECT_TRUE(idle) << "a job is left in the queue\n" << program.Errors();
    if (!idle) server_->Client({"cancel", "-a", queue_});
    const std::set<std::string> printed = PrintedRows(server_->JobTitles(), round);
    const std::set<std::string> complete = RowsCalledComplete(program.Errors(), round);
    std::vector<std::string> printedOnly;
    std::vector<std::string> completeOnly;
    std::set_difference(printed.begin(), printed.end(), complete.begin(), complete.end(),
                        std::back_inserter(printedOnly));
    std::set_difference(complete.begin(), complete.end(), printed.begin(), printed.end(),
                        std::back_inserter(completeOnly));
    EXPECT_EQ(printedOnly, std::vector<std::string>{}) << "printed, not called complete\n"
                                                       << program.Errors();
    EXPECT_EQ(completeOnly, std::vector<std::string>{}) << "called complete, not printed";
  }
}

// Reports of every printed kind made on several workers reach the queue as the
// same jobs, with the same titles and bytes, in the order of the rows.
TEST_F(CupsProgramTest, ABatchSendsTheSameJobsInRowOrderForAnyNumberOfWorkers) {
  constexpr int ROWS = 24;
  constexpr const char* KINDS[] = {"full", "chart", "chart-reading", "reading"};
  TemporaryFolder folder;
  std::string rows = "date,name,report\n";
  for (int row = 1; row <= ROWS; ++row) {
    rows += "19" + std::to_string(10 + row * 3) + "-03-05,J" + std::to_string(row) + "," +
            KINDS[row % 4] + "\n";
  }
  WriteFile(folder.Path("rows.csv"), rows);
  std::string first;
  std::vector<std::string> firstTitles;
  for (const char* jobs : {"1", "2", "7"}) {
    SCOPED_TRACE(std::string("--jobs ") + jobs);
    const std::string queue = queue_ + "_" + jobs;
    server_->AddTextQueue(queue);
    const std::size_t before = server_->JobTitles().size();
    RunningProgram program(
        {"--jobs", jobs, "--batch", folder.Path("rows.csv"), "--printer", "cups:" + queue},
        {"CUPS_SERVER=" + server_->Socket()}, false);
    ASSERT_EQ(program.WaitForExit(JOB_LIMIT), 0) << program.Errors();
    ASSERT_TRUE(server_->WaitUntilIdle(queue, JOB_LIMIT));
    const std::vector<std::string> all = server_->JobTitles();
    const std::vector<std::string> titles(all.begin() + static_cast<long>(before), all.end());
    const std::string printed = ReadFile(server_->OutputOf(queue));
    EXPECT_EQ(titles.size(), static_cast<std::size_t>(ROWS));
    if (first.empty()) {
      first = printed;
      firstTitles = titles;
      continue;
    }
    EXPECT_EQ(printed, first);
    EXPECT_EQ(titles, firstTitles);
  }
}

TEST_F(CupsProgramTest, ASchedulerThatIsNotRunningIsNamedWithHowToCheckIt) {
  const std::string socket = server_->Path("nobody-listens.sock");
  RunningProgram program({"--printer", "cups"}, {"CUPS_SERVER=" + socket});
  EXPECT_EQ(program.WaitForExit(SIGNAL_BOUND), 1);
  EXPECT_EQ(program.Errors(),
            "zenithgram: cannot print to printer destination \"cups\": the CUPS "
            "scheduler at " +
                socket + " is not running (check it with \"lpstat -r\")\n");
}

}  // namespace
}  // namespace zg
