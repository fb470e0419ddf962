// A failure crosses a module's table as a status and a message and comes back as
// the failure it was, whatever the module threw.
#include "modules/module_failure.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>

namespace zg {
namespace {

// The program's failure type as the helpers see it: a status and a message.
class TestFailure : public std::runtime_error {
 public:
  TestFailure(int status, const std::string& message)
      : std::runtime_error(message), status_(status) {}
  int ExitStatus() const { return status_; }

 private:
  int status_;
};

// What a call through the table ends with on the program's side.
struct Outcome {
  int status = 0;
  std::string message;
};

template <typename Call>
Outcome AcrossTheTable(Call call) {
  ZgModuleError error;
  SetModuleError(&error, 99, "left from an earlier call");
  Guarded<TestFailure>(&error, call);
  try {
    ThrowIfFailed<TestFailure>(error);
  } catch (const TestFailure& failure) {
    return {failure.ExitStatus(), failure.what()};
  }
  return {};
}

TEST(ModuleFailure, EveryExceptionComesBackAsAStatusAndAMessage) {
  const struct {
    const char* what;
    void (*call)();
    int status;
    const char* message;
  } cases[] = {
      {"no failure", [] {}, 0, ""},
      {"the program's failure", [] { throw TestFailure(42, "the device said no"); }, 42,
       "the device said no"},
      {"a standard exception", [] { throw std::length_error("too long"); }, ZG_MODULE_FAILED,
       "internal error: too long"},
      {"anything else", [] { throw 7; }, ZG_MODULE_FAILED, "internal error in a module"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = AcrossTheTable(c.call);
    EXPECT_EQ(outcome.status, c.status) << c.what;
    EXPECT_EQ(outcome.message, c.message) << c.what;
  }
}

TEST(ModuleFailure, AMessageLongerThanTheRecordIsCutAndEnded) {
  const std::string path(std::size_t{3} * ZG_MODULE_MESSAGE_SIZE, 'p');
  const Outcome outcome = AcrossTheTable([&] { throw TestFailure(5, path); });
  EXPECT_EQ(outcome.status, 5);
  EXPECT_EQ(outcome.message, path.substr(0, ZG_MODULE_MESSAGE_SIZE - 1));
}

}  // namespace
}  // namespace zg
