#pragma once
// A device that cannot go on ends the program: the back-ends throw this, main()
// restores the terminal, prints the message and exits with the status.
#include <stdexcept>
#include <string>

namespace zg {

// The statuses the program ends with; a terminating signal N gives 128 + N.
enum ExitStatus : int {
  EXIT_NORMAL = 0,
  EXIT_DEVICE_FAILURE = 1,
  EXIT_USAGE = 2,
  EXIT_KEYBOARD_ENDED = 3,
  EXIT_INTERRUPTED = 130,
};

class DeviceFailure : public std::runtime_error {
 public:
  DeviceFailure(int exitStatus, const std::string& message)
      : std::runtime_error(message), exitStatus_(exitStatus) {}
  int ExitStatus() const { return exitStatus_; }

 private:
  int exitStatus_;
};

}  // namespace zg
