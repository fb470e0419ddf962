#include "devices/keyboard.h"

#include <gtest/gtest.h>

#include "devices/clock.h"
#include "devices/device_failure.h"
#include "support/device_failure_matcher.h"
#include "support/fake_clock.h"
#include "support/scripted_keyboard.h"

namespace zg {
namespace {

TEST(ScriptedKeyboardTest, PollsWaitsAndEndsWhenTheScriptRunsOut) {
  ScriptedKeyboard keyboard("a\r");
  // An extended key arrives as two bytes, a zero and then its code: 72 is 'H'.
  keyboard.Push(ExtendedKey(72));
  EXPECT_EQ(keyboard.Wait(), "a");
  EXPECT_EQ(keyboard.Poll(), "\r");
  EXPECT_EQ(keyboard.Wait(), std::string("\0H", 2));
  // With the script used up, polling gives an empty string, while waiting throws, as no key can
  // come any more.
  EXPECT_EQ(keyboard.Poll(), "");
  EXPECT_THAT([&] { keyboard.Wait(); },
              ThrowsDeviceFailure(EXIT_KEYBOARD_ENDED, "keyboard input ended"));
}

TEST(ClockTest, EachBeepOfASeriesIsFollowedByAPause) {
  FakeClock clock;
  clock.BeepTimes(2);
  clock.WaitSeconds(1);
  const std::vector<std::string> expected = {"beep", "pause 150", "beep", "pause 150",
                                             "pause 1000"};
  EXPECT_EQ(clock.Events(), expected);
}

}  // namespace
}  // namespace zg
