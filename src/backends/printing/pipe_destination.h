#pragma once
// `|COMMAND`: each report is piped to its own run of `/bin/sh -c COMMAND`, which
// starts at the report's first byte and must read all of it and end with exit
// status 0.
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "backends/posix/unique_fd.h"
#include "devices/printer.h"

namespace zg {

class PipeDestination : public PrinterDestination {
 public:
  // keptOutput: where the command's standard output and standard error go while
  // the screen is drawn on the terminal, to be shown once the terminal is given
  // back; null lets them pass straight through.  Throws DeviceFailure (a
  // usage error) when the command is empty.
  explicit PipeDestination(std::string command, std::string* keptOutput = nullptr);
  // A report cut short still reaches the command: the pipe is closed and the
  // command waited for.  When a signal ends the program, the command is ended.
  ~PipeDestination() override;
  PipeDestination(const PipeDestination&) = delete;
  PipeDestination& operator=(const PipeDestination&) = delete;

  // Throws DeviceFailure when the command cannot be started or has ended before
  // it took the bytes.  A terminating signal ends the command and throws.
  void Write(std::string_view bytes) override;
  // Closes the pipe and waits for the command; throws DeviceFailure when it
  // failed or ended without reading the whole report.
  void ReportComplete() override;
  std::string Describe() const override { return "the command \"" + command_ + "\""; }

 private:
  void Start();
  void StartOutputCapture(UniqueFd& writeEnd);
  // Waits until the pipe has room (when wantRoom) or the command has ended,
  // taking in its output meanwhile; true once it has ended.  A terminating
  // signal ends the command and throws, unless the command has the whole report
  // and ends by itself within the grace time.
  bool AwaitCommand(bool wantRoom);
  bool EndsWithinGrace();
  bool Reaped();
  void TakeOutput();
  // Closes the pipe and waits; nothing when the command succeeded, otherwise
  // what went wrong.
  std::optional<std::string> Finish();
  // What the ended command's status and the bytes it left say; closes the rest.
  std::optional<std::string> Outcome(bool bytesLeftToWrite);
  // SIGTERM to the command's process group, SIGKILL after a short grace.
  void EndCommand();
  void CloseAll();
  [[noreturn]] void Fail(const std::string& reason) const;

  std::string command_;
  std::string* keptOutput_;
  std::size_t droppedOutput_ = 0;
  UniqueFd writeFd_;   // our end of the command's standard input, not blocking
  UniqueFd probeFd_;   // a read end of the same pipe, see Outcome()
  UniqueFd outputFd_;  // the command's captured output, when it is kept
  UniqueFd childFd_;   // a pidfd: readable once the command has ended
  pid_t child_ = -1;   // also the command's process group
  bool ended_ = false;
  int status_ = 0;
};

}  // namespace zg
