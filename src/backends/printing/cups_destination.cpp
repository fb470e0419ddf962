/*
 * Collects the printed bytes of a report as UTF-8 text and hands them to a CUPS server as one
 * plain-text job. The constructor settles host, port and queue name with a trial connection, so a
 * wrong server or queue shows before anything prints. Write() then adds to text_, and
 * ReportComplete() passes it to SubmitJob(), which opens a connection of its own for each job.
 * What is still in text_ at destruction is submitted there. Failures become a DeviceFailure that
 * names the destination as the command line does.
 */
#include "backends/printing/cups_destination.h"

#include <cups/cups.h>

#include <cctype>
#include <cstdio>
#include <memory>

#include "devices/cp437.h"
#include "devices/device_failure.h"

namespace zg {
namespace {

constexpr const char* DEFAULT_TITLE = "Zenithgram";
constexpr const char* DOCUMENT_NAME = "zenithgram-report.txt";
constexpr int CONNECT_TIMEOUT_MS = 30000;
constexpr int BLOCKING = 1;
constexpr int LAST_DOCUMENT = 1;

struct ConnectionCloser {
  void operator()(http_t* http) const { httpClose(http); }
};
struct DestinationFreer {
  // The count is 1 because cupsGetNamedDest() returns a single destination, not an array.
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Connection = std::unique_ptr<http_t, ConnectionCloser>;
using NamedDestination = std::unique_ptr<cups_dest_t, DestinationFreer>;

std::string LastCupsError() {
  const char* reason = cupsLastErrorString();
  return reason != nullptr && *reason != '\0' ? reason : "unknown error";
}

// Splits "HOST:PORT"; a socket path or a bare host keeps the default port.
void SplitServer(const std::string& server, std::string& host, int& port) {
  host = server;
  port = ippPort();
  if (server.empty() || server.front() == '/') return;
  // "HOST:8631" gives the host "HOST" and port 8631, while "HOST:" and "HOST:ipp" stay whole as
  // the host with the default port.
  size_t colon = server.rfind(':');
  if (colon == std::string::npos || colon + 1 == server.size()) return;
  if (server.find(']', colon) != std::string::npos) return;  // an IPv6 address
  for (size_t i = colon + 1; i < server.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(server[i])) == 0) return;
  }
  host = server.substr(0, colon);
  port = std::stoi(server.substr(colon + 1));
}

// The printed bytes as text for CUPS: every character as UTF-8, the controls
// (CR, LF, form feed) as they are.
std::string PrintedTextToUtf8(std::string_view cp437) {
  std::string text;
  // Going through unsigned char keeps bytes above 127 from turning negative before the glyph
  // lookup.
  for (unsigned char byte : cp437) text += Utf8(PrintedGlyph(byte));
  return text;
}

// The destination as the command line names it.
std::string DestinationName(const std::string& queue) {
  return queue.empty() ? "cups" : "cups:" + queue;
}

[[noreturn]] void ThrowCupsFailure(const std::string& queue, const std::string& what) {
  throw DeviceFailure(EXIT_DEVICE_FAILURE, "cannot print to printer destination \"" +
                                               DestinationName(queue) + "\": " + what);
}

// Takes back a job whose document did not get through, so that no half job waits.
[[noreturn]] void CancelAndFail(http_t* http, const std::string& queue, int jobId) {
  // The reason is taken before the cancel request, which is itself a CUPS call and can replace the
  // last error.
  std::string reason = LastCupsError();
  cupsCancelJob2(http, queue.c_str(), jobId, 0);
  ThrowCupsFailure(queue, "the job was refused (" + reason + ")");
}

}  // namespace

CupsDestination::CupsDestination(std::string queue, const std::string& server)
    : queue_(std::move(queue)), title_(DEFAULT_TITLE) {
  SplitServer(server.empty() ? cupsServer() : server, host_, port_);
  Connection http(httpConnect2(host_.c_str(), port_, nullptr, AF_UNSPEC, cupsEncryption(), BLOCKING,
                               CONNECT_TIMEOUT_MS, nullptr));
  if (!http) Fail("cannot reach the CUPS server " + host_ + " (" + LastCupsError() + ")");
  NamedDestination dest(
      cupsGetNamedDest(http.get(), queue_.empty() ? nullptr : queue_.c_str(), nullptr));
  if (!dest) {
    Fail(queue_.empty() ? "there is no default queue (" + LastCupsError() + ")"
                        : "no such queue (" + LastCupsError() + ")");
  }
  // From here on an empty queue is replaced by the default queue's real name, so later jobs and
  // messages name that queue even if the default changes.
  queue_ = dest->name;
}

CupsDestination::~CupsDestination() {
  // Empty text means there is nothing left to send, so no connection is made.
  if (text_.empty()) return;
  try {
    SubmitJob();
  } catch (const DeviceFailure& failure) {
    // An exception must not leave a destructor, so the failure is only printed.
    std::fprintf(stderr, "zenithgram: %s\n", failure.what());
  }
}

void CupsDestination::Write(std::string_view bytes) { text_ += PrintedTextToUtf8(bytes); }

void CupsDestination::ReportStarts(std::string_view title) { title_ = title; }

void CupsDestination::ReportComplete() {
  if (!text_.empty()) SubmitJob();
}

// Create-Job, then the job's one document.
void CupsDestination::SubmitJob() {
  Connection http(httpConnect2(host_.c_str(), port_, nullptr, AF_UNSPEC, cupsEncryption(), BLOCKING,
                               CONNECT_TIMEOUT_MS, nullptr));
  if (!http) Fail("cannot reach the CUPS server " + host_ + " (" + LastCupsError() + ")");
  int jobId = cupsCreateJob(http.get(), queue_.c_str(), title_.c_str(), 0, nullptr);
  // CUPS job ids start at 1; 0 means no job was made, so there is nothing to cancel yet.
  if (jobId == 0) Fail("the job was refused (" + LastCupsError() + ")");
  // HTTP_STATUS_CONTINUE means the server is ready for the document's data; from here on a failure
  // leaves a created job behind, which has to be cancelled.
  if (cupsStartDocument(http.get(), queue_.c_str(), jobId, DOCUMENT_NAME, CUPS_FORMAT_TEXT,
                        LAST_DOCUMENT) != HTTP_STATUS_CONTINUE) {
    CancelAndFail(http.get(), queue_, jobId);
  }
  bool written =
      cupsWriteRequestData(http.get(), text_.data(), text_.size()) == HTTP_STATUS_CONTINUE;
  // The server's answer must be read even when the data did not get through.
  bool accepted = cupsFinishDocument(http.get(), queue_.c_str()) <= IPP_STATUS_OK_CONFLICTING;
  if (!written || !accepted) CancelAndFail(http.get(), queue_, jobId);
  // Reached only when the whole document was accepted; the next report starts with no text and the
  // default title.
  text_.clear();
  title_ = DEFAULT_TITLE;
}

void CupsDestination::Fail(const std::string& what) const { ThrowCupsFailure(queue_, what); }

}  // namespace zg
