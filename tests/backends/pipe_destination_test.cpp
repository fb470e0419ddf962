#include "backends/printing/pipe_destination.h"

#include <gtest/gtest.h>

#include "backends/printing/printer_destinations.h"
#include "devices/device_failure.h"
#include "support/device_failure_matcher.h"
#include "support/file_contents.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

// More than a pipe holds.
const std::string LOTS(1 << 20, 'x');
// About the size of a full report, which a pipe holds.
const std::string REPORT(11000, 'r');

TEST(PipeDestinationTest, EachReportGoesToItsOwnRunOfTheCommand) {
  TemporaryFolder folder;
  const std::string out = folder.Path("out");
  // Each run of the command appends its input and a mark of its own.
  auto destination = OpenPrinterDestination("|cat >> '" + out + "'; echo '<end>' >> '" + out + "'");
  destination->Write("first ");
  destination->Write("report\f\r\n");
  destination->ReportComplete();
  EXPECT_EQ(ReadFile(out), "first report\f\r\n<end>\n");
  destination->ReportComplete();  // nothing printed: no run of the command
  destination->Write("second\f\r\n");
  destination->ReportComplete();
  EXPECT_EQ(ReadFile(out), "first report\f\r\n<end>\nsecond\f\r\n<end>\n");
  EXPECT_EQ(destination->Describe(),
            "the command \"cat >> '" + out + "'; echo '<end>' >> '" + out + "'\"");
}

// A command that ends without having read all of its report did not print it,
// whatever its exit status; and the answer is the same every time.
TEST(PipeDestinationTest, ACommandThatFailsOrStopsReadingIsAFailure) {
  struct Case {
    std::string command;
    std::string bytes;
    std::string reason;
  };
  const std::string unread = "the command ended without reading all of the report";
  const std::vector<Case> cases = {
      {"cat > /dev/null; exit 3", "page", "the command ended with exit status 3"},
      {"true", "page", unread},
      {"sleep 0.2", "page", unread},
      {"head -c 100 > /dev/null", REPORT, unread},
      {"exec 0<&-; sleep 0.2", "page", unread},
      {"true", LOTS, unread},
      {"exit 5", LOTS, "the command ended with exit status 5"},
      {"kill -9 $$", LOTS, "the command was killed by signal 9"},
  };
  constexpr int RUNS = 5;
  for (const Case& c : cases) {
    for (int run = 0; run < RUNS; ++run) {
      auto destination = OpenPrinterDestination("|" + c.command);
      EXPECT_THAT(
          [&] {
            destination->Write(c.bytes);
            destination->ReportComplete();
          },
          ThrowsDeviceFailure(EXIT_DEVICE_FAILURE,
                              "printer destination \"|" + c.command + "\" failed: " + c.reason));
    }
  }
}

TEST(PipeDestinationTest, ACommandThatReadsEveryByteHasPrinted) {
  for (const std::string& command : {"head -c " + std::to_string(REPORT.size()) + " > /dev/null",
                                     std::string("cat > /dev/null")}) {
    PipeDestination destination(command);
    destination.Write(command.starts_with("head") ? REPORT : LOTS);
    EXPECT_NO_THROW(destination.ReportComplete()) << command;
  }
}

TEST(PipeDestinationTest, AReportCutShortStillReachesTheCommand) {
  TemporaryFolder folder;
  const std::string out = folder.Path("out");
  {
    PipeDestination destination("cat > '" + out + "'");
    destination.Write("half a page");
  }
  EXPECT_EQ(ReadFile(out), "half a page");
}

// While the screen is drawn the command's output is kept, in the order it came,
// and read as it comes: "cat" echoes a report larger than both pipes, which
// would block it and us if its output were not read while the report is written.
TEST(PipeDestinationTest, TheCommandsOutputIsKeptInOrderWhenAsked) {
  std::string kept;
  {
    PipeDestination destination("echo one; echo two >&2; cat > /dev/null; echo three", &kept);
    destination.Write("page");
    destination.ReportComplete();
  }
  EXPECT_EQ(kept, "one\ntwo\nthree\n");
  kept.clear();
  PipeDestination echo("cat", &kept);
  const std::string twoMebibytes(2 << 20, 'e');
  echo.Write(twoMebibytes);
  echo.ReportComplete();
  const std::string note = "(1048576 more bytes of the command's output left out)\n";
  EXPECT_EQ(kept.size(), (1u << 20) + note.size());
  EXPECT_EQ(kept.find_first_not_of('e'), 1u << 20);
  EXPECT_TRUE(kept.ends_with(note));
}

TEST(PipeDestinationTest, AnEmptyCommandIsAUsageError) {
  EXPECT_THAT([] { OpenPrinterDestination("|"); }, ThrowsDeviceFailure(EXIT_USAGE));
}

}  // namespace
}  // namespace zg
