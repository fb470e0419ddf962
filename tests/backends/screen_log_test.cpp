/*
 * Pins down how a screen becomes text and when that text reaches the log file. A snapshot turns
 * the 25 x 80 screen into UTF-8 rows followed by a separator line. The logging keyboard wraps
 * another keyboard and shares the screen and the log with the test, so a key taken through it can
 * write the screen as it stands at that moment. The test splits the resulting text into lines and
 * finds each snapshot by its offset, a multiple of 26.
 */
#include "backends/headless/screen_log.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "devices/device_failure.h"
#include "support/device_failure_matcher.h"
#include "support/file_contents.h"
#include "support/scripted_keyboard.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(ScreenLogTest, ASnapshotIsTwentyFiveRowsOfEightyCharactersAndASeparator) {
  Screen screen;
  // Column 79 leaves room for exactly two characters, so the second lands in the last cell of the
  // screen.
  screen.MoveCursor(25, 79);
  screen.Write("\xdb\x01");  // a full block and a smiling face, as UTF-8
  screen.MoveCursor(1, 1);
  screen.Write("Hi");
  const std::vector<std::string> lines = Lines(ScreenSnapshot(screen));
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[0], "Hi" + std::string(78, ' '));
  EXPECT_EQ(lines[12], std::string(80, ' '));
  EXPECT_EQ(lines[24], std::string(78, ' ') + "\u2588\u263A");
  EXPECT_EQ(lines[25], SNAPSHOT_SEPARATOR);
  EXPECT_EQ(lines[25].size(), 80u);
}

TEST(ScreenLogTest, TakesASnapshotWhenAKeyIsTakenAndTheScreenChanged) {
  TemporaryFolder folder;
  const std::string path = folder.Path("screen.log");
  WriteFile(path, "left from an earlier run\n");
  Screen screen;
  ScreenLog log(path);
  ScriptedKeyboard script("abc");
  ScreenLoggingKeyboard keys(script, screen, log);

  screen.Write("one");
  keys.Wait();
  keys.Wait();  // nothing changed: no second snapshot
  screen.Write(" two");
  // The two waits took "a" and "b", so "c" is the last key in the script.
  EXPECT_EQ(keys.Poll(), "c");
  EXPECT_EQ(keys.Poll(), "");  // no key taken, no snapshot
  screen.Write(" three");
  log.Snapshot(screen);  // the last one, at exit

  // The log is still open here, so snapshots must already have been flushed to the file.
  const std::vector<std::string> lines = Lines(ReadFile(path));
  ASSERT_EQ(lines.size(), 3u * 26u);
  EXPECT_EQ(lines[0].substr(0, 3), "one");
  EXPECT_EQ(lines[26].substr(0, 7), "one two");
  EXPECT_EQ(lines[52].substr(0, 13), "one two three");
}

TEST(ScreenLogTest, AnUnwritableLogIsReportedAtOnce) {
  EXPECT_THAT(
      [] { ScreenLog log("/no/such/folder/screen.log"); },
      ThrowsDeviceFailure(
          EXIT_DEVICE_FAILURE,
          "cannot open screen log \"/no/such/folder/screen.log\": No such file or directory"));
}

}  // namespace
}  // namespace zg
