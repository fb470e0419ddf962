#pragma once
// `--printer -`: the raw printer bytes on standard output, for a pipe into
// another program or a redirection; each report is written when it completes.
// A path that names one of the program's own open streams (/dev/stdout,
// /dev/fd/3, the file the shell sent standard output to) is written through that
// stream the same way, so that what else goes to it stays.
#include <unistd.h>

#include <string>
#include <string_view>

#include "devices/printer.h"

namespace zg {

// The destination name that stands for standard output.
inline constexpr std::string_view STANDARD_OUTPUT_DESTINATION = "-";

class StandardOutputDestination : public PrinterDestination {
 public:
  // The stream and how the user knows it.
  explicit StandardOutputDestination(int fd = STDOUT_FILENO, std::string name = "standard output")
      : fd_(fd), name_(std::move(name)) {}
  // Kept until the report completes: a report cut short reaches nobody by halves.
  void Write(std::string_view bytes) override { pending_ += bytes; }
  // Throws DeviceFailure when the stream cannot take the bytes.  A terminating
  // signal that has come writes nothing of the report; one that comes while it
  // goes out leaves it the grace time to go out whole, and then the message says
  // that the stream ends in a cut report.
  void ReportComplete() override;
  std::string Describe() const override { return name_; }

 private:
  int fd_;
  std::string name_;
  std::string pending_;
};

}  // namespace zg
