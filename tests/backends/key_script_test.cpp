#include "backends/headless/key_script.h"

#include <gtest/gtest.h>

#include "devices/device_failure.h"
#include "support/device_failure_matcher.h"
#include "support/file_contents.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

TEST(KeyScriptTest, KeysAreDecodedAsOnTheTerminalAndTheEndEndsTheProgram) {
  TemporaryFolder folder;
  const std::string path = folder.Path("keys");
  // A trailing ESC has nothing after it: it is the Escape key.
  WriteFile(path, "y\r\n\x1b[B\x7f\x1b");
  KeyScriptKeyboard keys(path);
  EXPECT_EQ(keys.Wait(), "y");
  EXPECT_EQ(keys.Poll(), "\r");
  EXPECT_EQ(keys.Wait(), ExtendedKey(80));
  EXPECT_EQ(keys.Wait(), "\b");
  EXPECT_EQ(keys.Wait(), "\x1b");
  EXPECT_EQ(keys.Poll(), "");
  EXPECT_THAT([&] { keys.Wait(); },
              ThrowsDeviceFailure(EXIT_KEYBOARD_ENDED, "keyboard input ended"));
}

TEST(KeyScriptTest, AScriptThatCannotBeUsedIsADeviceFailureWithItsName) {
  TemporaryFolder folder;
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {"/no/such/folder/keys",
       "cannot open key script \"/no/such/folder/keys\": No such file or directory"},
      // A folder opens, but is no more keyboard input that ended than a missing file.
      {folder.Path(""),
       "cannot use key script \"" + folder.Path("") + "\": it is a folder, not a file"},
  };
  for (const auto& script : cases) {
    EXPECT_THAT([&] { KeyScriptKeyboard keys(script.path); },
                ThrowsDeviceFailure(EXIT_DEVICE_FAILURE, script.message))
        << script.path;
  }
}

}  // namespace
}  // namespace zg
