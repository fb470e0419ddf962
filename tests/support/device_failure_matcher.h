#pragma once
// The one way tests say "this ends the program with this exit status and this message":
//   EXPECT_THAT([&] { keys.Wait(); }, ThrowsDeviceFailure(EXIT_KEYBOARD_ENDED, "input ended"));
// The message is matched exactly when given as text; a matcher such as
// AllOf(HasSubstr("a"), HasSubstr("b")) checks the parts it must contain, and leaving it
// out accepts any message.
#include <gmock/gmock.h>

#include <string>
#include <utility>

#include "devices/device_failure.h"

namespace zg {

inline auto ThrowsDeviceFailure(int exitStatus,
                                ::testing::Matcher<const std::string&> message = ::testing::_) {
  return ::testing::Throws<DeviceFailure>(::testing::AllOf(
      ::testing::Property("ExitStatus", &DeviceFailure::ExitStatus, exitStatus),
      ::testing::ResultOf(
          "message", [](const DeviceFailure& failure) { return std::string(failure.what()); },
          std::move(message))));
}

}  // namespace zg
