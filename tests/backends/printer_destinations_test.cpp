#include "backends/printing/printer_destinations.h"

#include <gtest/gtest.h>

#include "backends/printing/file_destination.h"
#include "backends/printing/pipe_destination.h"
#include "devices/device_failure.h"
#include "support/device_failure_matcher.h"
#include "support/file_contents.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

TEST(FileDestinationTest, AppendsTheRawBytesAndNeverTruncates) {
  TemporaryFolder folder;
  const std::string path = folder.Path("printout.txt");
  WriteFile(path, "earlier\r\n");
  {
    auto destination = OpenPrinterDestination(path);
    destination->Write("\xc4\xc4 chart\r\n");
    // Each write is in the file at once, before the report is complete.
    EXPECT_EQ(ReadFile(path), "earlier\r\n\xc4\xc4 chart\r\n");
    destination->Write("\f\r\n");
    destination->ReportComplete();
  }
  auto again = OpenPrinterDestination(path);
  again->Write("second run");
  EXPECT_EQ(ReadFile(path), "earlier\r\n\xc4\xc4 chart\r\n\f\r\nsecond run");
}

TEST(FileDestinationTest, FailuresNameTheDestinationAndTheReason) {
  TemporaryFolder folder;
  struct Case {
    std::string destination;
    std::string message;
  };
  const std::vector<Case> openFailures = {
      {folder.Path("missing/printout.txt"), "cannot open printer destination \"" +
                                                folder.Path("missing/printout.txt") +
                                                "\": No such file or directory"},
      {folder.Path(""),
       "cannot open printer destination \"" + folder.Path("") + "\": Is a directory"},
  };
  for (const Case& c : openFailures) {
    EXPECT_THAT([&] { OpenPrinterDestination(c.destination); },
                ThrowsDeviceFailure(EXIT_DEVICE_FAILURE, c.message));
  }
  auto full = OpenPrinterDestination("/dev/full");
  EXPECT_THAT([&] { full->Write("x"); },
              ThrowsDeviceFailure(
                  EXIT_DEVICE_FAILURE,
                  "cannot write to printer destination \"/dev/full\": No space left on device"));
}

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
}

TEST(PipeDestinationTest, ACommandThatFailsOrStopsReadingIsAFailure) {
  struct Case {
    std::string command;
    std::string bytes;
    std::string message;
  };
  // More than a pipe holds, so that the write meets the closed pipe.
  const std::string lots(1 << 20, 'x');
  const std::vector<Case> cases = {
      {"cat > /dev/null; exit 3", "page",
       "printer destination \"|cat > /dev/null; exit 3\" failed: the command ended with exit "
       "status 3"},
      {"true", lots,
       "printer destination \"|true\" failed: cannot write to the command: Broken pipe"},
      {"exit 5", lots,
       "printer destination \"|exit 5\" failed: the command ended with exit status 5"},
      {"kill -9 $$", lots,
       "printer destination \"|kill -9 $$\" failed: the command was killed by signal 9"},
  };
  for (const Case& c : cases) {
    auto destination = OpenPrinterDestination("|" + c.command);
    EXPECT_THAT(
        [&] {
          destination->Write(c.bytes);
          destination->ReportComplete();
        },
        ThrowsDeviceFailure(EXIT_DEVICE_FAILURE, c.message))
        << c.command;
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

TEST(PipeDestinationTest, AnEmptyCommandIsAUsageError) {
  EXPECT_THAT([] { OpenPrinterDestination("|"); }, ThrowsDeviceFailure(EXIT_USAGE));
}

}  // namespace
}  // namespace zg
