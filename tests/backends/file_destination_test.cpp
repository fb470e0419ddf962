#include "backends/printing/file_destination.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backends/printing/printer_destinations.h"
#include "devices/device_failure.h"
#include "support/device_failure_matcher.h"
#include "support/file_contents.h"
#include "support/small_tmpfs.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

// A report of the given bytes, written in the pieces a printer hands over.
void PrintReport(PrinterDestination& destination, const std::string& bytes) {
  destination.Write(bytes);
  destination.Write("\f\r\n");
  destination.ReportComplete();
}

TEST(FileDestinationTest, AppendsTheRawBytesAndNeverTruncates) {
  TemporaryFolder folder;
  const std::string path = folder.Path("printout.txt");
  WriteFile(path, "earlier\r\n");
  {
    auto destination = OpenPrinterDestination(path);
    destination->Write("\xc4\xc4 chart\r\n");
    // A report goes into the file whole, when it completes.
    EXPECT_EQ(ReadFile(path), "earlier\r\n");
    destination->Write("\f\r\n");
    destination->ReportComplete();
    EXPECT_EQ(ReadFile(path), "earlier\r\n\xc4\xc4 chart\r\n\f\r\n");
  }
  auto again = OpenPrinterDestination(path);
  PrintReport(*again, "second run");
  EXPECT_EQ(ReadFile(path), "earlier\r\n\xc4\xc4 chart\r\n\f\r\nsecond run\f\r\n");
  EXPECT_EQ(again->Describe(), path);
}

TEST(FileDestinationTest, TheFileIsMadeOnlyWhenTheFirstReportPrints) {
  TemporaryFolder folder;
  const std::string path = folder.Path("printout.txt");
  { auto unused = OpenPrinterDestination(path); }
  EXPECT_FALSE(std::filesystem::exists(path)) << "a session that printed nothing made a file";
  auto destination = OpenPrinterDestination(path);
  EXPECT_FALSE(std::filesystem::exists(path));
  PrintReport(*destination, "chart");
  EXPECT_EQ(ReadFile(path), "chart\f\r\n");
}

// Reports after the first go to the file at the path, never into a file that
// nobody can find any more.
TEST(FileDestinationTest, AFileDeletedRenamedOrReplacedBetweenReportsIsOpenedAgain) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path, const std::string& aside)> change;
    std::string atThePath;
    std::string aside;  // what the file moved aside holds, if any
  };
  const std::vector<Case> cases = {
      {"deleted", [](const std::string& path, const std::string&) { std::remove(path.c_str()); },
       "second\f\r\n", ""},
      {"renamed",
       [](const std::string& path, const std::string& aside) {
         std::filesystem::rename(path, aside);
       },
       "second\f\r\n", "first\f\r\n"},
      {"replaced",
       [](const std::string& path, const std::string& aside) {
         WriteFile(aside, "another file\r\n");
         std::filesystem::rename(aside, path);
       },
       "another file\r\nsecond\f\r\n", ""},
  };
  // A batch's groups look at the path once for each group.
  for (const bool grouped : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (grouped ? ", grouped" : ""));
      TemporaryFolder folder;
      const std::string path = folder.Path("printout.txt");
      const std::string aside = folder.Path("aside.txt");
      FileDestination destination(path, grouped);
      PrintReport(destination, "first");
      destination.MakeDurable();
      c.change(path, aside);
      PrintReport(destination, "second");
      destination.MakeDurable();
      EXPECT_EQ(ReadFile(path), c.atThePath);
      if (!c.aside.empty()) {
        EXPECT_EQ(ReadFile(aside), c.aside);
      }
    }
  }
}

TEST(FileDestinationTest, AFolderGoneBetweenReportsIsAFailure) {
  TemporaryFolder folder;
  const std::string path = folder.Path("reports/printout.txt");
  std::filesystem::create_directory(folder.Path("reports"));
  auto destination = OpenPrinterDestination(path);
  PrintReport(*destination, "first");
  std::filesystem::remove_all(folder.Path("reports"));
  EXPECT_THAT([&] { PrintReport(*destination, "second"); },
              ThrowsDeviceFailure(EXIT_DEVICE_FAILURE, "cannot open printer destination \"" + path +
                                                           "\": No such file or directory"));
}

TEST(FileDestinationTest, AReportCutShortIsTakenOutOfTheFile) {
  TemporaryFolder folder;
  const std::string path = folder.Path("printout.txt");
  {
    FileDestination destination(path);
    PrintReport(destination, "whole");
    destination.Write("half a report\r\n");
  }
  EXPECT_EQ(ReadFile(path), "whole\f\r\n");
}

// The run's first report is cut short: a file the run made is removed again, and
// one that was there before (even empty) stays as it was.
TEST(FileDestinationTest, AFileMadeForAReportCutShortIsRemovedAgain) {
  struct Case {
    const char* name;
    std::optional<std::string> before;
  };
  const Case cases[] = {{"new", std::nullopt}, {"empty before", ""}, {"earlier printout", "old"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryFolder folder;
    const std::string path = folder.Path("printout.txt");
    if (c.before) WriteFile(path, *c.before);
    {
      FileDestination destination(path);
      destination.Write("half a report\r\n");
    }
    EXPECT_EQ(std::filesystem::exists(path), c.before.has_value());
    if (c.before) {
      EXPECT_EQ(ReadFile(path), *c.before);
    }
  }
}

// The disk fills in the middle of the second report: the file keeps the first
// report and nothing of the second.
TEST(FileDestinationTest, AFullDiskLeavesOnlyWholeReportsInTheFile) {
  SmallTmpfs disk(64);
  if (!disk.Refusal().empty()) GTEST_SKIP() << disk.Refusal();
  const std::string path = disk.Path("printout.txt");
  FileDestination destination(path);
  PrintReport(destination, std::string(3000, 'A'));
  ASSERT_TRUE(FillDiskLeaving(disk.Path("filler"), 2L * 4096));
  const std::string line(79, 'B');
  EXPECT_THAT(
      [&] {
        for (int i = 0; i < 1000; ++i) destination.Write(line + "\r\n");
        destination.ReportComplete();
      },
      ThrowsDeviceFailure(EXIT_DEVICE_FAILURE,
                          "cannot write to printer destination \"" + path +
                              "\": No space left on device; the unfinished report was taken out "
                              "of the file"));
  EXPECT_EQ(ReadFile(path), std::string(3000, 'A') + "\f\r\n");
}

// A batch's reports wait in a group until it is due, and then go into the file
// together; a report cut short at the end never does.
TEST(FileDestinationTest, AGroupedFileGetsTheHeldReportsWhenTheGroupIsDue) {
  const std::string held = "first\f\r\nsecond\f\r\n";
  const std::string large(FileDestination::GROUP_BYTES, 'L');
  struct Case {
    const char* name;
    std::function<void(std::optional<FileDestination>&)> due;
    std::string inTheFile;
  };
  const std::vector<Case> cases = {
      {"made durable", [](auto& destination) { destination->MakeDurable(); }, held},
      {"the run ends",
       [](auto& destination) {
         destination->Write("half a report\r\n");
         destination.reset();
       },
       held},
      {"the group is large enough", [&](auto& destination) { PrintReport(*destination, large); },
       held + large + "\f\r\n"},
      {"a second after the first",
       [](auto& destination) {
         std::this_thread::sleep_for(FileDestination::GROUP_SECONDS +
                                     std::chrono::milliseconds(100));
         PrintReport(*destination, "third");
       },
       held + "third\f\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryFolder folder;
    const std::string path = folder.Path("printout.txt");
    std::optional<FileDestination> destination(std::in_place, path, true);
    PrintReport(*destination, "first");
    PrintReport(*destination, "second");
    EXPECT_EQ(ReadFile(path), "");
    EXPECT_EQ(destination->ReportsHeld(), 2);
    c.due(destination);
    EXPECT_EQ(ReadFile(path), c.inTheFile);
    if (destination) {
      EXPECT_EQ(destination->ReportsHeld(), 0);
    }
  }
}

// The disk fills while a group is written: the whole group is taken out again,
// and it is not written a second time once there is room.
TEST(FileDestinationTest, AFullDiskTakesOutTheWholeGroup) {
  SmallTmpfs disk(64);
  if (!disk.Refusal().empty()) GTEST_SKIP() << disk.Refusal();
  const std::string path = disk.Path("printout.txt");
  const std::string filler = disk.Path("filler");
  FileDestination destination(path, true);
  PrintReport(destination, std::string(3000, 'A'));
  destination.MakeDurable();
  ASSERT_TRUE(FillDiskLeaving(filler, 2L * 4096));
  for (int i = 0; i < 3; ++i) PrintReport(destination, std::string(4000, 'B'));
  EXPECT_THAT([&] { destination.MakeDurable(); },
              ThrowsDeviceFailure(EXIT_DEVICE_FAILURE,
                                  "cannot write to printer destination \"" + path +
                                      "\": No space left on device; the 3 reports being written "
                                      "were taken out of the file"));
  EXPECT_EQ(destination.ReportsHeld(), 0);
  EXPECT_EQ(ReadFile(path), std::string(3000, 'A') + "\f\r\n");
  std::filesystem::remove(filler);
  PrintReport(destination, "C");
  destination.MakeDurable();
  EXPECT_EQ(ReadFile(path), std::string(3000, 'A') + "\f\r\nC\f\r\n");
}

// A batch hands whole reports over in their own buffers: the destination keeps
// each buffer until its group is written, gives back an empty one, and the file
// gets the same bytes in the same order as from reports written piece by piece.
TEST(FileDestinationTest, AReportHandedOverInItsBufferGoesInWithTheGroup) {
  TemporaryFolder folder;
  const std::string path = folder.Path("printout.txt");
  FileDestination destination(path, true);
  std::string expected;
  for (int i = 0; i < 40; ++i) {
    std::string report = std::string(1000 + i, static_cast<char>('a' + i % 26)) + "\f\r\n";
    expected += report;
    if (i % 3 == 0) {
      PrintReport(destination, report.substr(0, report.size() - 3));
      continue;
    }
    destination.CompleteReportTakingBuffer(report, nullptr);
    EXPECT_EQ(report, "");
  }
  EXPECT_EQ(destination.ReportsHeld(), 40);
  EXPECT_EQ(ReadFile(path), "");
  destination.MakeDurable();
  EXPECT_EQ(ReadFile(path), expected);
  // A written group's buffers are the ones given back.
  std::string next = "next\f\r\n";
  destination.CompleteReportTakingBuffer(next, nullptr);
  EXPECT_EQ(next, "");
  EXPECT_GE(next.capacity(), 1000U);
}

// The disk fills while a group of reports in buffers of their own is written:
// every one of them is taken out again, those written whole before the last too.
TEST(FileDestinationTest, AFullDiskTakesOutAGroupOfReportsInTheirOwnBuffers) {
  SmallTmpfs disk(64);
  if (!disk.Refusal().empty()) GTEST_SKIP() << disk.Refusal();
  const std::string path = disk.Path("printout.txt");
  FileDestination destination(path, true);
  PrintReport(destination, std::string(3000, 'A'));
  destination.MakeDurable();
  ASSERT_TRUE(FillDiskLeaving(disk.Path("filler"), 3L * 4096));
  for (int i = 0; i < 50; ++i) {
    std::string report(700, 'B');
    destination.CompleteReportTakingBuffer(report, nullptr);
  }
  EXPECT_THAT([&] { destination.MakeDurable(); },
              ThrowsDeviceFailure(EXIT_DEVICE_FAILURE,
                                  "cannot write to printer destination \"" + path +
                                      "\": No space left on device; the 50 reports being "
                                      "written were taken out of the file"));
  EXPECT_EQ(destination.ReportsHeld(), 0);
  EXPECT_EQ(ReadFile(path), std::string(3000, 'A') + "\f\r\n");
}

TEST(FileDestinationTest, AFifoThatNoProgramReadsFailsInsteadOfHanging) {
  TemporaryFolder folder;
  const std::string fifo = folder.Path("printer");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  auto destination = OpenPrinterDestination(fifo);
  EXPECT_THAT([&] { destination->Write("chart"); },
              ThrowsDeviceFailure(EXIT_DEVICE_FAILURE, "cannot open printer destination \"" + fifo +
                                                           "\": no program is reading it"));
  // With a reader the bytes go through, each report as it completes even in a batch.
  int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  DestinationSettings batch;
  batch.groupedSync = true;
  auto read = OpenPrinterDestination(fifo, batch);
  PrintReport(*read, "chart");
  EXPECT_EQ(read->ReportsHeld(), 0);
  char buffer[16] = {};
  EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(::read(reader, buffer, sizeof buffer))),
            "chart\f\r\n");
  // A FIFO cannot be cut back: a report cut short never reaches it.
  read->Write("half a report\r\n");
  read.reset();
  EXPECT_EQ(::read(reader, buffer, sizeof buffer), 0) << "bytes of a report cut short";
  close(reader);
}

// A batch's FIFO is looked for at its path again once it has taken a group's
// bytes, as a grouped file is: a file put in its place then gets the reports,
// and none is lost on the way.
TEST(FileDestinationTest, ABatchFifoReplacedAtItsPathIsLeftOnceAGroupHasGoneThrough) {
  TemporaryFolder folder;
  const std::string fifo = folder.Path("printer");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  FileDestination destination(fifo, true);
  const std::string report(std::size_t{16} * 1024 - 3, 'F');
  PrintReport(destination, report);
  std::filesystem::remove(fifo);
  WriteFile(fifo, "");
  std::size_t read = 0;
  std::vector<char> buffer(std::size_t{64} * 1024);
  auto drain = [&] {
    for (ssize_t n = 0; (n = ::read(reader, buffer.data(), buffer.size())) > 0;)
      read += static_cast<std::size_t>(n);
  };
  drain();
  for (std::size_t sent = report.size() + 3; sent <= FileDestination::GROUP_BYTES;
       sent += report.size() + 3) {
    PrintReport(destination, report);
    drain();
  }
  PrintReport(destination, "after");
  destination.MakeDurable();
  drain();
  close(reader);
  const std::string inTheFile = ReadFile(fifo);
  EXPECT_GE(read, report.size() + 3);
  EXPECT_EQ(read + inTheFile.size(), 17 * (report.size() + 3) + 8);
  EXPECT_TRUE(inTheFile.ends_with("after\f\r\n")) << inTheFile.size();
}

// A link to a file that is there is followed, and the file it names gets the
// report; a link to nothing is refused, at the start and when it is planted
// later, and no file is made where it points.
TEST(FileDestinationTest, APrinterPathThatIsALinkIsFollowedOnlyToAFileThatIsThere) {
  struct Case {
    const char* name;
    std::optional<std::string> target;  // what the file the link names holds, if it is there
    bool plantedAfterStart;
  };
  const Case cases[] = {
      {"to a printout", "earlier\f\r\n", false},
      {"to nothing", std::nullopt, false},
      {"to nothing, planted after the start", std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryFolder folder;
    const std::string path = folder.Path("printout.txt");
    const std::string target = folder.Path("elsewhere.txt");
    if (c.target) WriteFile(target, *c.target);
    auto plant = [&] { std::filesystem::create_symlink(target, path); };
    if (!c.plantedAfterStart) plant();
    const std::string refusal = "cannot open printer destination \"" + path +
                                "\": it is a symbolic link to a file that does not exist, and a "
                                "printout is never created through a link";
    if (!c.target && !c.plantedAfterStart) {
      EXPECT_THAT([&] { OpenPrinterDestination(path); },
                  ThrowsDeviceFailure(EXIT_DEVICE_FAILURE, refusal));
    }
    FileDestination destination(path);
    if (c.plantedAfterStart) plant();
    if (c.target) {
      PrintReport(destination, "chart");
      EXPECT_EQ(ReadFile(target), *c.target + "chart\f\r\n");
    } else {
      EXPECT_THAT([&] { PrintReport(destination, "chart"); },
                  ThrowsDeviceFailure(EXIT_DEVICE_FAILURE, refusal));
      EXPECT_FALSE(std::filesystem::exists(target));
    }
    EXPECT_TRUE(std::filesystem::is_symlink(path));
  }
}

// A run killed in the middle of an append leaves the note it made on the file:
// where the append began and how long each of its reports is.  The next append
// keeps the reports that went in whole, cuts off the one that did not, and says so.
TEST(FileDestinationTest, AnAppendCutsBackTheReportAKilledRunLeftHalfWritten) {
  const std::string whole = "first\f\r\n";
  const std::string killedRun =
      std::string(100, 'K') + std::string(100, 'L') + std::string(100, 'M');
  struct Case {
    const char* name;
    std::size_t killedRunWrote;  // of its three reports of 100 bytes
    std::size_t kept;
    std::string notice;
  };
  const std::vector<Case> cases = {
      {"in its first report", 40, 0,
       "ended in the first 40 of the 100 bytes of a report that a run killed while printing had "
       "begun; they were taken out"},
      {"in its third report", 220, 200, "ended in the first 20 of the 100 bytes of a report"},
      {"between two reports", 100, 100, ""},
      {"once all was in", 300, 300, ""},
      {"before anything went in", 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryFolder folder;
    const std::string path = folder.Path("printout.txt");
    WriteFile(path, whole + killedRun.substr(0, c.killedRunWrote));
    // Where the append began, then the length of each report, as base-128 numbers.
    const std::string note = {static_cast<char>(whole.size()), 100, 100, 100};
    if (setxattr(path.c_str(), "user.zg.appending", note.data(), note.size(), 0) != 0) {
      GTEST_SKIP() << "the file system keeps no extended attributes";
    }
    std::vector<std::string> notices;
    {
      FileDestination destination(path, false,
                                  [&](const std::string& text) { notices.push_back(text); });
      PrintReport(destination, "second");
    }
    EXPECT_EQ(ReadFile(path), whole + killedRun.substr(0, c.kept) + "second\f\r\n");
    if (c.notice.empty()) {
      EXPECT_TRUE(notices.empty());
    } else {
      ASSERT_EQ(notices.size(), 1U);
      EXPECT_THAT(notices[0], ::testing::HasSubstr(c.notice));
    }
    char value[8];
    EXPECT_LT(getxattr(path.c_str(), "user.zg.appending", value, sizeof value), 0)
        << "the note outlived the run";
  }
}

TEST(FileDestinationTest, AWriteThatFailsNamesTheDestinationAndTheReason) {
  auto full = OpenPrinterDestination("/dev/full");
  full->Write("x");
  EXPECT_THAT([&] { full->ReportComplete(); },
              ThrowsDeviceFailure(
                  EXIT_DEVICE_FAILURE,
                  "cannot write to printer destination \"/dev/full\": No space left on device"));
}

}  // namespace
}  // namespace zg
