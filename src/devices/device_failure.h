#pragma once
// A device that cannot go on ends the program: the back-ends throw this, main()
// restores the terminal, prints the message and exits with the status.
#include <csignal>
#include <stdexcept>
#include <string>

namespace zg {

// The statuses the program ends with; a terminating signal N gives
// EXIT_SIGNAL_BASE + N, as a process killed by it reports to its shell.
enum ExitStatus : int {
  EXIT_NORMAL = 0,
  EXIT_DEVICE_FAILURE = 1,
  EXIT_USAGE = 2,
  EXIT_KEYBOARD_ENDED = 3,
  EXIT_SIGNAL_BASE = 128,
  EXIT_INTERRUPTED = EXIT_SIGNAL_BASE + SIGINT,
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
