#pragma once
// `--printer cups` and `--printer cups:QUEUE`: one CUPS print job per report, the
// report's text in UTF-8 with its form feeds, sent when the report completes and
// laid out by CUPS's text filter on the page the report was made for.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devices/printer.h"

namespace zg {

// How long one request may wait for the server's answer before the program gives
// up on a server that does not answer.
inline constexpr std::chrono::milliseconds CUPS_PATIENCE = std::chrono::seconds(15);
// The environment variable that sets another patience, in whole seconds up to an hour
// (a slow network's server, or a test that cannot wait out the default).
inline constexpr const char* CUPS_PATIENCE_VARIABLE = "ZENITHGRAM_CUPS_TIMEOUT";
inline constexpr int LONGEST_CUPS_PATIENCE_SECONDS = 3600;

struct CupsJobOption {
  std::string name;
  std::string value;
};

// The options every job asks for: the page the reports are laid out for, on the
// paper CUPS names media ("a4", "letter"; empty leaves the queue's own paper).
std::vector<CupsJobOption> CupsPageOptions(const std::string& media);

// The text of a report's job: the printed bytes in UTF-8 with their form feeds,
// but never an empty sheet: a page break ending a page with nothing printed on it
// is left out, and so are the line end and blank lines after the last one.
std::string CupsJobText(std::string_view printedBytes);

class CupsDestination : public PrinterDestination {
 public:
  // An empty queue means the user's default queue; the media is the paper every
  // job asks for (see CupsPageOptions); an empty server means the
  // server CUPS is configured to use (CUPS_SERVER, client.conf, the local one),
  // otherwise "HOST", "HOST:PORT" or the path of a local socket.  Every request
  // gives up after the patience (without one, CUPS_PATIENCE_VARIABLE's or else
  // CUPS_PATIENCE), and at once when a terminating signal comes.  Throws
  // DeviceFailure when the server cannot be reached or has no such queue, or the
  // variable holds no patience.
  CupsDestination(std::string queue, std::string media, const std::string& server = "",
                  std::optional<std::chrono::milliseconds> patience = std::nullopt);

  void Write(std::string_view bytes) override;
  // The job is titled "Zenithgram - NAME".
  void ReportStarts(const ReportHeading& heading) override;
  // Sends the report as one job; throws DeviceFailure when that fails.  A report
  // that failed, or that was cut short, is never sent later; one the server has
  // whole when a signal comes counts as sent, since the server prints it.
  void ReportComplete() override;
  // "the CUPS queue QUEUE", and the ids of the jobs sent to it.
  std::string Describe() const override;
  // The queue the jobs go to (the default queue resolved to its name).
  const std::string& Queue() const { return queue_; }

 private:
  void SubmitJob();
  // Starts the time the next request may take.
  void StartRequest();
  [[noreturn]] void Fail(const std::string& what) const;
  // The patience CUPS_PATIENCE_VARIABLE sets, else CUPS_PATIENCE.
  std::chrono::milliseconds PatienceFromEnvironment() const;
  // After a request failed: a signal, a server that did not answer in time, or
  // the given reason.
  [[noreturn]] void FailRequest(const std::string& what) const;
  // "the CUPS scheduler at HOST".
  std::string Scheduler() const;

  std::string queue_;
  std::string media_;
  std::string host_;
  int port_;
  std::chrono::milliseconds patience_;
  std::chrono::steady_clock::time_point deadline_;
  std::string title_;
  std::string text_;
  std::vector<int> jobIds_;
  // Reports the server has whole but had not answered for when a signal came.
  int unconfirmed_ = 0;
};

}  // namespace zg
