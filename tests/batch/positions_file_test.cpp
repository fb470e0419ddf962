// --output replaces its file only with everything written: a disk that fills
// up on the way leaves the old file as it was and no temporary file beside it.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "batch/batch_run.h"
#include "devices/device_failure.h"
#include "support/file_contents.h"
#include "support/small_tmpfs.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

// The names come back sorted and without the two dot entries, so a test can compare the whole
// folder with an exact set whatever order readdir gives. A folder that can't be opened gives an
// empty set, which fails any comparison with expected names.
std::set<std::string> FilesIn(const std::string& folder) {
  std::set<std::string> names;
  DIR* directory = opendir(folder.c_str());
  if (directory == nullptr) return names;
  while (const dirent* entry = readdir(directory)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.insert(name);
  }
  closedir(directory);
  return names;
}

// A header of 17 bytes and then the same 25-byte row each time: 200 rows make 5017 bytes of input.
std::string ManyRows(int rows) {
  std::string text = "date,name,report\n";
  for (int row = 0; row < rows; ++row) text += "1955-03-05,ann,positions\n";
  return text;
}

TEST(PositionsFileTest, AFullDiskLeavesTheOldFileWholeAndNoTemporaryFile) {
  SmallTmpfs disk(64);
  if (!disk.Refusal().empty()) GTEST_SKIP() << disk.Refusal();
  // The input lives outside the small disk, so it takes none of the room measured out below.
  TemporaryFolder folder;
  const std::string rows = folder.Path("rows.csv");
  WriteFile(rows, ManyRows(200));
  const std::string output = disk.Path("positions.json");
  WriteFile(output, "the old positions\n");
  // The filler comes after the old file, which must already have its place. The 8192 bytes asked
  // for are about 40 for each of the 200 rows, far less than a JSON line with ten bodies, so the
  // run can't fit.
  ASSERT_TRUE(FillDiskLeaving(disk.Path("filler"), 2L * 4096));
  const int status = RunWithoutDialogue(
      ParseCommandLine({"--batch", rows, "--format", "json", "--output", output, "--quiet"}));
  EXPECT_EQ(status, EXIT_DEVICE_FAILURE);
  EXPECT_EQ(ReadFile(output), "the old positions\n");
  const std::string diskFolder = output.substr(0, output.rfind('/'));
  // The set is exact: a temporary file left behind would show up as a third name.
  EXPECT_EQ(FilesIn(diskFolder), (std::set<std::string>{"filler", "positions.json"}));
}

// No positions went in: the row to go on from is the first, whatever row the
// disk filled at.
TEST(PositionsFileTest, AStopThatLeavesTheFileAsItWasNamesTheFirstRow) {
  SmallTmpfs disk(64);
  if (!disk.Refusal().empty()) GTEST_SKIP() << disk.Refusal();
  TemporaryFolder folder;
  const std::string rows = folder.Path("rows.csv");
  WriteFile(rows, ManyRows(200));
  const std::string output = disk.Path("positions.csv");
  ASSERT_TRUE(FillDiskLeaving(disk.Path("filler"), 2L * 4096));
  // Capture has to begin before the run, as the message is looked for in what the run writes to
  // stderr.
  testing::internal::CaptureStderr();
  const int status = RunWithoutDialogue(ParseCommandLine({"--batch", rows, "--output", output}));
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, EXIT_DEVICE_FAILURE);
  EXPECT_NE(errors.find("none of the positions of this run went into it"), std::string::npos)
      << errors;
  // The line end is part of the text sought, so that a row such as 10 or 17 doesn't pass for row
  // 1.
  EXPECT_NE(errors.find("give the same command with --from-row 1\n"), std::string::npos) << errors;
}

TEST(PositionsFileTest, AWrittenFileReplacesTheOldOneWithItsPermissions) {
  TemporaryFolder folder;
  const std::string output = folder.Path("positions.csv");
  WriteFile(output, "the old positions\n");
  // 0640 differs from the 0644 or 0600 a newly created file commonly gets, so the mode checked
  // below has to come from the old file.
  ASSERT_EQ(chmod(output.c_str(), 0640), 0);
  ASSERT_EQ(RunWithoutDialogue(ParseCommandLine({"--birth", "1955-03-05", "--name", "ann",
                                                 "--report", "positions", "--output", output})),
            EXIT_NORMAL);
  const std::string text = ReadFile(output);
  EXPECT_TRUE(text.starts_with("date,time,name,julian_day,")) << text;
  // One header line and one row for each of the ten bodies.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 10);
  struct stat status {};
  ASSERT_EQ(stat(output.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640U);
  EXPECT_EQ(FilesIn(folder.Path("")), (std::set<std::string>{"positions.csv"}));
}

// A link to the file stays a link: the file it names is the one replaced.
TEST(PositionsFileTest, ASymbolicLinkKeepsPointingAtTheReplacedFile) {
  TemporaryFolder folder;
  const std::string target = folder.Path("positions.csv");
  const std::string link = folder.Path("latest.csv");
  WriteFile(target, "the old positions\n");
  // The link's text is relative, so it resolves from the link's own folder and not from the
  // working directory.
  ASSERT_EQ(symlink("positions.csv", link.c_str()), 0);
  ASSERT_EQ(RunWithoutDialogue(ParseCommandLine({"--birth", "1955-03-05", "--name", "ann",
                                                 "--report", "positions", "--output", link})),
            EXIT_NORMAL);
  struct stat status {};
  // lstat looks at the link itself; stat would follow it and report a regular file either way.
  ASSERT_EQ(lstat(link.c_str(), &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
  EXPECT_TRUE(ReadFile(target).starts_with("date,time,name,julian_day,"));
  EXPECT_EQ(FilesIn(folder.Path("")), (std::set<std::string>{"latest.csv", "positions.csv"}));
}

}  // namespace
}  // namespace zg
