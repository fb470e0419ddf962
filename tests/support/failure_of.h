#pragma once
// The DeviceFailure an action ends the program with, for tests of failures.
#include <gtest/gtest.h>

#include <functional>

#include "devices/device_failure.h"

namespace zg {

// Fails the current test when the action does not throw DeviceFailure.
inline DeviceFailure FailureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const DeviceFailure& failure) {
    return failure;
  }
  ADD_FAILURE() << "the action did not fail";
  return DeviceFailure(0, "");
}

}  // namespace zg
