#include "backends/headless/key_script.h"

#include <gtest/gtest.h>

#include <functional>

#include "devices/device_failure.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

int ExitStatusOf(const std::function<void()>& action, std::string& message) {
  try {
    action();
  } catch (const DeviceFailure& failure) {
    message = failure.what();
    return failure.ExitStatus();
  }
  return 0;
}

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
  std::string message;
  EXPECT_EQ(ExitStatusOf([&] { keys.Wait(); }, message), EXIT_KEYBOARD_ENDED);
  EXPECT_EQ(message, "keyboard input ended");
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
    std::string message;
    EXPECT_EQ(ExitStatusOf([&] { KeyScriptKeyboard keys(script.path); }, message),
              EXIT_DEVICE_FAILURE)
        << script.path;
    EXPECT_EQ(message, script.message);
  }
}

}  // namespace
}  // namespace zg
