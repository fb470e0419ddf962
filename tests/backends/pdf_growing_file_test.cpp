#include "backends/printing/pdf/pdf_growing_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "support/file_contents.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

// What the disk said to the grouped syncs: how many were tried, and the length of
// the file at the last one.  The syncs run on the file's own thread.
std::atomic<int> syncsTried{0};
std::atomic<long> lengthAtLastSync{-1};

int RecordingSync(int fd) {
  struct stat status {};
  if (fstat(fd, &status) == 0) lengthAtLastSync = status.st_size;
  ++syncsTried;
  syncsTried.notify_all();
  return 0;
}

int FailingSync(int /*fd*/) {
  ++syncsTried;
  syncsTried.notify_all();
  errno = EIO;
  return -1;
}

class PdfGrowingFileGrouped : public ::testing::Test {
 protected:
  void SetUp() override {
    syncsTried = 0;
    lengthAtLastSync = -1;
  }
  // Waits until the file's thread has tried a sync, however long the disk takes.
  static void UntilASyncWasTried() {
    for (int tried = syncsTried; tried == 0; tried = syncsTried) syncsTried.wait(tried);
  }

  TemporaryFolder folder_;
  std::string path_ = folder_.Path("grouped.pdf");
};

// The first append makes the file on disk itself; the later ones wait for the
// file's thread, and Sync() returns only once all of them are on disk.
TEST_F(PdfGrowingFileGrouped, SyncReturnsOnceEveryAppendIsOnDisk) {
  PdfGrowingFile file(path_, PdfSync::GROUPED, RecordingSync);
  file.Append("first\n");
  for (int append = 0; append < 20; ++append) file.Append("later append\n");
  file.Sync();
  EXPECT_GE(syncsTried, 1);
  EXPECT_EQ(lengthAtLastSync, file.Size());
  EXPECT_EQ(ReadFile(path_).size(), static_cast<std::size_t>(file.Size()));
}

// A sync the file's thread tried and the disk refused is the failure of the
// caller's next Append (which then writes nothing) or Sync, told once.
TEST_F(PdfGrowingFileGrouped, ARefusedSyncFailsTheNextCall) {
  struct Case {
    const char* name;
    std::function<void(PdfGrowingFile&)> call;
  };
  const Case cases[] = {
      {"Sync", [](PdfGrowingFile& file) { file.Sync(); }},
      {"the next append",
       [](PdfGrowingFile& file) {
         UntilASyncWasTried();
         file.Append("never written\n");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    std::filesystem::remove(path_);
    PdfGrowingFile file(path_, PdfSync::GROUPED, FailingSync);
    file.Append("first\n");
    file.Append("second\n");
    try {
      c.call(file);
      ADD_FAILURE() << "the refusal was not passed on";
    } catch (const std::runtime_error& failure) {
      EXPECT_STREQ(failure.what(), "Input/output error");
    }
    EXPECT_EQ(ReadFile(path_), "first\nsecond\n");
    EXPECT_NO_THROW(file.Sync()) << "one refusal, told once";
  }
}

}  // namespace
}  // namespace zg
