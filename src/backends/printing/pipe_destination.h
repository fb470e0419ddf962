#pragma once
// `|COMMAND`: each report is piped to its own run of `/bin/sh -c COMMAND`, which
// starts at the report's first byte and must end with exit status 0.
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "devices/printer.h"

namespace zg {

class PipeDestination : public PrinterDestination {
 public:
  // Throws DeviceFailure (a usage error) when the command is empty.
  explicit PipeDestination(std::string command);
  // A report cut short still reaches the command: the pipe is closed and the
  // command waited for.
  ~PipeDestination() override;
  PipeDestination(const PipeDestination&) = delete;
  PipeDestination& operator=(const PipeDestination&) = delete;

  // Throws DeviceFailure when the command cannot be started or stops reading.
  void Write(std::string_view bytes) override;
  // Closes the pipe and waits for the command; throws DeviceFailure when it failed.
  void ReportComplete() override;

 private:
  void Start();
  // Closes the pipe and waits; nothing when the command succeeded, otherwise
  // what went wrong.
  std::optional<std::string> Finish();
  [[noreturn]] void Fail(const std::string& reason) const;

  std::string command_;
  int pipeFd_ = -1;
  int outputFd_ = -1;  // what the command said, when the terminal cannot show it
  pid_t child_ = -1;
};

}  // namespace zg
