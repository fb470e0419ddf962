#pragma once
// `--printer cups` and `--printer cups:QUEUE`: one CUPS print job per report, the
// report's text in UTF-8 with its form feeds, sent when the report completes.
#include <string>
#include <string_view>

#include "devices/printer.h"

namespace zg {

class CupsDestination : public PrinterDestination {
 public:
  // An empty queue means the user's default queue; an empty server means the
  // server CUPS is configured to use (CUPS_SERVER, client.conf, the local one),
  // otherwise "HOST", "HOST:PORT" or the path of a local socket.  Throws
  // DeviceFailure when the server cannot be reached or has no such queue.
  explicit CupsDestination(std::string queue, const std::string& server = "");
  // Sends what was printed since the last completed report; a failure here can
  // only be reported on standard error.
  ~CupsDestination() override;
  CupsDestination(const CupsDestination&) = delete;
  CupsDestination& operator=(const CupsDestination&) = delete;

  void Write(std::string_view bytes) override;
  void ReportStarts(std::string_view title) override;
  // Throws DeviceFailure when CUPS refuses the job.
  void ReportComplete() override;
  // The queue the jobs go to (the default queue resolved to its name).
  const std::string& Queue() const { return queue_; }

 private:
  void SubmitJob();
  [[noreturn]] void Fail(const std::string& what) const;

  std::string queue_;
  std::string host_;
  int port_;
  std::string title_;
  std::string text_;
};

}  // namespace zg
