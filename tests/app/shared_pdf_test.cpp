// Several runs of the program that name one PDF at the same time, on a small disk:
// one of them prints, the others are refused before their dialogue starts, and
// the file holds every report of every run that said it printed.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/pdf_test_support.h"
#include "support/running_program.h"
#include "support/small_tmpfs.h"

namespace zg {
namespace {

using testing::ExpectValidPdf;
using testing::ReadPdfFacts;
using testing::RunningProgram;
using namespace std::chrono_literals;

// Title key, 5 March 1955, the name, option 2 (one page) and the printer-ready key.
constexpr const char* STAR_CHART = "x55\r3\r5\rYann\rY2 ";
constexpr int REPORTS_PER_RUN = 20;
constexpr int DISK_KILOBYTES = 8192;
// A refused run ends at once; the others are given this long to be refused too.
constexpr auto START_UP = 2s;
constexpr auto RUN_LIMIT = 60s;
constexpr auto POLL = 20ms;

std::string Session() {
  std::string keys;
  for (int report = 0; report < REPORTS_PER_RUN; ++report)
    keys += std::string(report == 0 ? "" : "Y") + STAR_CHART;
  return keys + "Nk";
}

struct RunOfTheProgram {
  std::unique_ptr<RunningProgram> program;
  std::optional<int> status;
};

// Waits until all but one run have ended, or the start-up time is over.
void AwaitRefusals(std::vector<RunOfTheProgram>& runs) {
  const auto deadline = std::chrono::steady_clock::now() + START_UP;
  for (;;) {
    int running = 0;
    for (RunOfTheProgram& run : runs) {
      if (!run.status) run.status = run.program->WaitForExit(0ms);
      if (!run.status) ++running;
    }
    if (running <= 1 || std::chrono::steady_clock::now() >= deadline) return;
    std::this_thread::sleep_for(POLL);
  }
}

TEST(SharedPdfTest, RunsThatNameOnePdfAtOnceNeverLoseAReport) {
  for (int count : {2, 4}) {
    SCOPED_TRACE(std::to_string(count) + " runs");
    SmallTmpfs disk(DISK_KILOBYTES);
    if (!disk.Refusal().empty()) GTEST_SKIP() << disk.Refusal();
    const std::string pdf = disk.Path("shared.pdf");
    std::vector<RunOfTheProgram> runs(static_cast<std::size_t>(count));
    for (RunOfTheProgram& run : runs)
      run.program = std::make_unique<RunningProgram>(std::vector<std::string>{"--printer", pdf});
    AwaitRefusals(runs);
    for (RunOfTheProgram& run : runs)
      if (!run.status) run.program->Type(Session());
    int printing = 0;
    int refused = 0;
    for (RunOfTheProgram& run : runs) {
      if (!run.status) run.status = run.program->WaitForExit(RUN_LIMIT);
      ASSERT_TRUE(run.status.has_value()) << "a run did not end";
      if (*run.status == 0) {
        ++printing;
        EXPECT_EQ(run.program->Errors(), "zenithgram: " + std::to_string(REPORTS_PER_RUN) +
                                             " reports printed to " + pdf + "\n");
      } else {
        ++refused;
        EXPECT_EQ(*run.status, 1);
        EXPECT_EQ(run.program->Errors(),
                  "zenithgram: cannot print to printer destination \"" + pdf +
                      "\": another run of zenithgram is printing to it; wait for it to end, or "
                      "name another file\n");
      }
    }
    ExpectValidPdf(pdf);
    EXPECT_EQ(ReadPdfFacts(pdf).pages, printing * REPORTS_PER_RUN)
        << "every report of every run that printed is in the file";
    EXPECT_EQ(printing, 1);
    EXPECT_EQ(refused, count - 1);
  }
}

}  // namespace
}  // namespace zg
