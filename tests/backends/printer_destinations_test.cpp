#include "backends/printing/printer_destinations.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "devices/device_failure.h"
#include "support/device_failure_matcher.h"
#include "support/small_tmpfs.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

std::string OpenFailure(const std::string& path, const std::string& reason) {
  return "cannot open printer destination \"" + path + "\": " + reason;
}

// A bad path is reported at start-up, before anything is typed, with the reason
// an open would give; and nothing is made on the way.
TEST(PrinterDestinationsTest, ABadPathIsReportedAtOnce) {
  TemporaryFolder folder;
  struct Case {
    std::string destination;
    std::string message;
  };
  const std::vector<Case> cases = {
      {folder.Path("missing/printout.txt"),
       OpenFailure(folder.Path("missing/printout.txt"), "No such file or directory")},
      {folder.Path("missing/printout.pdf"),
       OpenFailure(folder.Path("missing/printout.pdf"), "No such file or directory")},
      {folder.Path(""), OpenFailure(folder.Path(""), "Is a directory")},
  };
  for (const Case& c : cases) {
    EXPECT_THAT([&] { OpenPrinterDestination(c.destination); },
                ThrowsDeviceFailure(EXIT_DEVICE_FAILURE, c.message));
  }
}

TEST(PrinterDestinationsTest, AFolderThatCannotBeWrittenIsReportedAtOnce) {
  SmallTmpfs readOnly(16, true);
  if (!readOnly.Refusal().empty()) GTEST_SKIP() << readOnly.Refusal();
  for (const char* name : {"printout.txt", "printout.pdf"}) {
    const std::string path = readOnly.Path(name);
    EXPECT_THAT(
        [&] { OpenPrinterDestination(path); },
        ThrowsDeviceFailure(EXIT_DEVICE_FAILURE, OpenFailure(path, "Read-only file system")));
  }
}

// The default file is checked only when a report prints: a session that prints
// nothing runs in any folder.
TEST(PrinterDestinationsTest, WithoutTheCheckAtStartABadPathFailsAtTheFirstReport) {
  TemporaryFolder folder;
  const std::string path = folder.Path("missing/zenithgram-printout.txt");
  DestinationSettings settings;
  settings.checkAtStart = false;
  auto destination = OpenPrinterDestination(path, settings);
  EXPECT_THAT(
      [&] { destination->Write("chart"); },
      ThrowsDeviceFailure(EXIT_DEVICE_FAILURE, OpenFailure(path, "No such file or directory")));
}

TEST(PrinterDestinationsTest, OnlyPathsNameAFile) {
  EXPECT_EQ(PrinterDestinationFile("printout.txt"), "printout.txt");
  EXPECT_EQ(PrinterDestinationFile("chart.PDF"), "chart.PDF");
  for (const char* other : {"|lp", "cups", "cups:office"})
    EXPECT_EQ(PrinterDestinationFile(other), std::nullopt) << other;
}

}  // namespace
}  // namespace zg
