#include "backends/printing/cups/cups_destination.h"

#include <cups/cups.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include "backends/posix/signal_events.h"
#include "devices/control_characters.h"
#include "devices/cp437.h"
#include "devices/device_failure.h"

namespace zg {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr const char* DEFAULT_TITLE = "Zenithgram";
constexpr const char* DOCUMENT_NAME = "zenithgram-report.txt";
constexpr int BLOCKING = 1;
// libcups waits for the server in slices of this length and asks KeepWaiting
// after each whether to go on; a signal is seen within one slice.
constexpr double WAIT_SLICE_SECONDS = 0.2;
constexpr std::string_view BLANK_BYTES = "\r\n ";

// The page the reports are laid out for: 10 characters and 6 lines per inch, and
// margins in points that leave room for the 80 columns (8 inches) on A4 (595
// points wide) as well as on US Letter, and for 63 lines on US Letter.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> PAGE_OPTIONS = {{
    {"cpi", "10"},
    {"lpi", "6"},
    {"page-left", "10"},
    {"page-right", "9"},
    {"page-top", "18"},
    {"page-bottom", "18"},
}};

// The job's paper, which CUPS's text filter lays the page out on.
constexpr std::string_view MEDIA_OPTION = "media";

struct ConnectionCloser {
  void operator()(http_t* http) const {
    ShutDownOnSignal(-1);
    httpClose(http);
  }
};
struct MessageFreer {
  void operator()(ipp_t* message) const { ippDelete(message); }
};
using Connection = std::unique_ptr<http_t, ConnectionCloser>;
using Response = std::unique_ptr<ipp_t, MessageFreer>;

std::string LastCupsError() {
  const char* reason = cupsLastErrorString();
  return reason != nullptr && *reason != '\0' ? reason : "unknown error";
}

constexpr int LAST_PORT = 65535;

// Splits "HOST:PORT"; a socket path, a bare host or a text after the colon that
// is no port number keeps the default port (and the whole text as the host).
void SplitServer(const std::string& server, std::string& host, int& port) {
  host = server;
  port = ippPort();
  if (server.empty() || server.front() == '/') return;
  size_t colon = server.rfind(':');
  if (colon == std::string::npos || colon + 1 == server.size()) return;
  if (server.find(']', colon) != std::string::npos) return;  // an IPv6 address
  const char* first = server.data() + colon + 1;
  const char* last = server.data() + server.size();
  int number = 0;
  const auto [end, error] = std::from_chars(first, last, number);
  if (error != std::errc() || end != last || number < 1 || number > LAST_PORT) return;
  host = server.substr(0, colon);
  port = number;
}

bool IsLocal(const std::string& host) { return host.front() == '/' || host == "localhost"; }

// libcups asks this whenever a wait slice passes without an answer.
int KeepWaiting(http_t* /*http*/, void* deadline) {
  const bool goOn =
      PendingSignal() == 0 && SteadyClock::now() < *static_cast<SteadyClock::time_point*>(deadline);
  return goOn ? 1 : 0;
}

// A connection whose every wait gives up at the deadline or on a signal.  libcups
// goes on waiting when a signal interrupts it, and some of its waits (a second
// for the server's "100 Continue") do not ask KeepWaiting: so a signal also shuts
// the connection's socket down, which ends any wait at once.
Connection Connect(const std::string& host, int port, std::chrono::milliseconds patience,
                   SteadyClock::time_point* deadline) {
  *deadline = SteadyClock::now() + patience;
  Connection http(httpConnect2(host.c_str(), port, nullptr, AF_UNSPEC, cupsEncryption(), BLOCKING,
                               static_cast<int>(patience.count()), PendingSignalFlag()));
  if (!http) return http;
  httpSetTimeout(http.get(), WAIT_SLICE_SECONDS, KeepWaiting, deadline);
  ShutDownOnSignal(httpGetFd(http.get()));
  // A signal that came before the socket was named must not be waited out.
  ThrowIfSignalled();
  return http;
}

// The requests are made here on our own connection: libcups's look-ups
// (cupsGetNamedDest, cupsCreateJob) fall back, when the server does not answer,
// to a default connection of their own that waits minutes and cannot be told to
// give up.
ipp_t* NewRequest(ipp_op_t operation, const std::string& queue) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                   "/printers/%s", queue.c_str());
  ipp_t* request = ippNewRequest(operation);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  return request;
}

// The answer when the server took the request, otherwise nothing.
Response Ask(http_t* http, ipp_t* request, const std::string& queue) {
  Response response(cupsDoRequest(http, request, ("/printers/" + queue).c_str()));
  if (cupsLastError() > IPP_STATUS_OK_CONFLICTING) response.reset();
  return response;
}

// The queue's own name, when the server has such a queue (or class).
std::optional<std::string> QueueName(http_t* http, const std::string& queue) {
  ipp_t* request = NewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, queue);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
               "printer-name");
  Response response = Ask(http, request, queue);
  if (!response) return std::nullopt;
  ipp_attribute_t* name = ippFindAttribute(response.get(), "printer-name", IPP_TAG_NAME);
  return name ? ippGetString(name, 0, nullptr) : queue;
}

// Print-Job with the page options and the document, in one request.
Response PrintJobRequest(const std::string& queue, const std::string& title,
                         const std::string& media) {
  ipp_t* request = NewRequest(IPP_OP_PRINT_JOB, queue);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "document-name", nullptr, DOCUMENT_NAME);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
               CUPS_FORMAT_TEXT);
  cups_option_t* options = nullptr;
  int optionCount = 0;
  for (const CupsJobOption& option : CupsPageOptions(media))
    optionCount = cupsAddOption(option.name.c_str(), option.value.c_str(), optionCount, &options);
  cupsEncodeOptions2(request, optionCount, options, IPP_TAG_JOB);
  cupsFreeOptions(optionCount, options);
  return Response(request);
}

// Sends the whole request on this connection and nowhere else: no second
// connection, no wait for a "100 Continue".  True when every byte went out; the
// server makes a job only from a request it has whole.
bool SendWhole(http_t* http, ipp_t* request, const std::string& resource,
               const std::string& document) {
  if (PendingSignal() != 0) return false;
  httpClearFields(http);
  httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
  httpSetLength(http, ippLength(request) + document.size());
  if (httpPost(http, resource.c_str()) != 0) return false;
  ippSetState(request, IPP_STATE_IDLE);
  for (ipp_state_t state = ippWrite(http, request); state != IPP_STATE_DATA;
       state = ippWrite(http, request)) {
    if (state == IPP_STATE_ERROR) return false;
  }
  const auto written = httpWrite2(http, document.data(), document.size());
  return written == static_cast<ssize_t>(document.size()) && httpFlushWrite(http) >= 0;
}

bool Blank(std::string_view page) {
  return page.find_first_not_of(BLANK_BYTES) == std::string_view::npos;
}

// The destination as the command line names it.
std::string DestinationName(const std::string& queue) {
  return queue.empty() ? "cups" : "cups:" + queue;
}

std::string JobList(const std::vector<int>& ids) {
  std::string list = ids.size() == 1 ? "job " : "jobs ";
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) list += i + 1 == ids.size() ? " and " : ", ";
    list += std::to_string(ids[i]);
  }
  return list;
}

// "15 seconds", "1 second", in whole seconds rounded up.
std::string DurationText(std::chrono::milliseconds length) {
  const auto seconds = std::chrono::ceil<std::chrono::seconds>(length).count();
  return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

}  // namespace

std::vector<CupsJobOption> CupsPageOptions(const std::string& media) {
  std::vector<CupsJobOption> options;
  if (!media.empty()) options.push_back({std::string(MEDIA_OPTION), media});
  for (auto [name, value] : PAGE_OPTIONS)
    options.push_back({std::string(name), std::string(value)});
  return options;
}

std::string CupsJobText(std::string_view printedBytes) {
  std::string text;
  std::size_t start = 0;
  while (start <= printedBytes.size()) {
    std::size_t end = printedBytes.find(control::FORM_FEED, start);
    const bool last = end == std::string_view::npos;
    std::string_view page = printedBytes.substr(start, last ? std::string_view::npos : end - start);
    if (!Blank(page)) {
      for (unsigned char byte : page) text += Utf8(PrintedGlyph(byte));
      if (!last) text += control::FORM_FEED;
    }
    if (last) break;
    start = end + 1;
  }
  return text;
}

CupsDestination::CupsDestination(std::string queue, std::string media, const std::string& server,
                                 std::optional<std::chrono::milliseconds> patience)
    : queue_(std::move(queue)), media_(std::move(media)), title_(DEFAULT_TITLE) {
  patience_ = patience ? *patience : PatienceFromEnvironment();
  SplitServer(server.empty() ? cupsServer() : server, host_, port_);
  Connection http = Connect(host_, port_, patience_, &deadline_);
  if (!http) {
    ThrowIfSignalled();
    Fail(IsLocal(host_) ? Scheduler() + " is not running (check it with \"lpstat -r\")"
                        : Scheduler() + " cannot be reached (check it with \"lpstat -r\")");
  }
  if (queue_.empty()) {
    // LPDEST, PRINTER and lpoptions first, as for any CUPS client, then the server.
    const char* byDefault = cupsGetDefault2(http.get());
    if (byDefault == nullptr) FailRequest("there is no default queue (" + LastCupsError() + ")");
    queue_ = byDefault;
  }
  std::optional<std::string> name = QueueName(http.get(), queue_);
  if (!name) FailRequest("no such queue (" + LastCupsError() + ")");
  queue_ = *name;
}

std::chrono::milliseconds CupsDestination::PatienceFromEnvironment() const {
  const char* setting = std::getenv(CUPS_PATIENCE_VARIABLE);
  if (setting == nullptr || *setting == '\0') return CUPS_PATIENCE;
  const char* end = setting + std::strlen(setting);
  int seconds = 0;
  const auto [stop, error] = std::from_chars(setting, end, seconds);
  if (error != std::errc() || stop != end || seconds < 1 ||
      seconds > LONGEST_CUPS_PATIENCE_SECONDS) {
    Fail(std::string(CUPS_PATIENCE_VARIABLE) + " must be a whole number of seconds from 1 to " +
         std::to_string(LONGEST_CUPS_PATIENCE_SECONDS));
  }
  return std::chrono::seconds(seconds);
}

void CupsDestination::Write(std::string_view bytes) { text_ += bytes; }

void CupsDestination::ReportStarts(const ReportHeading& heading) {
  title_ = std::string(DEFAULT_TITLE) + " - " + std::string(heading.name);
}

void CupsDestination::ReportComplete() {
  if (!text_.empty()) SubmitJob();
}

std::string CupsDestination::Describe() const {
  std::string where = "the CUPS queue " + queue_;
  std::string jobs = jobIds_.empty() ? "" : JobList(jobIds_);
  if (unconfirmed_ > 0) {
    jobs += (jobs.empty() ? "" : " and ") + std::string(unconfirmed_ == 1 ? "a job" : "jobs") +
            " the scheduler has not yet confirmed";
  }
  return jobs.empty() ? where : where + " (" + jobs + ")";
}

void CupsDestination::StartRequest() { deadline_ = SteadyClock::now() + patience_; }

// One Print-Job request.  Whether the report prints is settled when its last
// byte goes out: before that no job exists, so one cut short leaves nothing in
// the queue to cancel; after it the server prints it even when the program ends
// before the answer comes.
void CupsDestination::SubmitJob() {
  const std::string text = CupsJobText(text_);
  const std::string title = title_;
  // Whatever happens now, the report is not sent again later.
  text_.clear();
  title_ = DEFAULT_TITLE;
  Connection http = Connect(host_, port_, patience_, &deadline_);
  if (!http) FailRequest("cannot reach " + Scheduler() + " (" + LastCupsError() + ")");
  const std::string resource = "/printers/" + queue_;
  Response request = PrintJobRequest(queue_, title, media_);
  StartRequest();
  if (!SendWhole(http.get(), request.get(), resource, text)) {
    FailRequest("the job did not get through (" + LastCupsError() + ")");
  }
  Response response(cupsGetResponse(http.get(), resource.c_str()));
  if (response && ippGetStatusCode(response.get()) <= IPP_STATUS_OK_CONFLICTING) {
    ipp_attribute_t* id = ippFindAttribute(response.get(), "job-id", IPP_TAG_INTEGER);
    jobIds_.push_back(id ? ippGetInteger(id, 0) : 0);
    return;
  }
  // An answer that is an error, at the IPP or the HTTP level (no permission):
  // the server made no job.
  if (response || httpGetStatus(http.get()) >= HTTP_STATUS_BAD_REQUEST) {
    FailRequest("the job was refused (" + LastCupsError() + ")");
  }
  // The server has the whole report and has not answered: it prints the report
  // when it goes on, so a run ended by a signal counts it as handed over.
  if (PendingSignal() != 0) {
    ++unconfirmed_;
    return;
  }
  if (SteadyClock::now() >= deadline_) {
    Fail(Scheduler() + " did not answer within " + DurationText(patience_) +
         "; it has the whole report and may still print it");
  }
  Fail("no answer to the job (" + LastCupsError() +
       "); the scheduler has the whole report and "
       "may still print it");
}

std::string CupsDestination::Scheduler() const {
  std::string where = host_;
  if (!IsLocal(host_) && port_ != ippPort()) where += ":" + std::to_string(port_);
  return "the CUPS scheduler at " + where;
}

void CupsDestination::FailRequest(const std::string& what) const {
  ThrowIfSignalled();
  if (SteadyClock::now() >= deadline_) {
    Fail(Scheduler() + " did not answer within " + DurationText(patience_));
  }
  Fail(what);
}

void CupsDestination::Fail(const std::string& what) const {
  throw DeviceFailure(EXIT_DEVICE_FAILURE, "cannot print to printer destination \"" +
                                               DestinationName(queue_) + "\": " + what);
}

}  // namespace zg
