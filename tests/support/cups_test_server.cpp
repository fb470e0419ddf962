/*
 * Runs a private CUPS scheduler for tests. The constructor writes a configuration into a temporary
 * folder, forks cupsd and returns once its socket accepts a connection; the destructor ends it.
 * Queues and job listings go through the ordinary CUPS tools, pointed at that socket, while titles
 * and options are picked out of the scheduler's debug log. pid_ is positive while there is a child
 * to end and -1 once it has been waited for.
 */
#include "support/cups_test_server.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/file_contents.h"
#include "support/run_tool.h"

namespace zg::testing {
namespace {

// A socket's path must fit into sockaddr_un: the server's folder sits right in /tmp.
constexpr const char* SHORT_PARENT = "/tmp";
constexpr mode_t SERVER_ROOT_MODE = 0755;  // rwxr-xr-x

constexpr const char* SCHEDULER = "/usr/sbin/cupsd";
// Where Debian puts the CUPS programs: the administration tools (lpadmin, cupsaccept)
// are in /usr/sbin, which an ordinary account's PATH does not hold.
constexpr const char* CLIENT_FOLDERS[] = {"/usr/sbin", "/usr/bin"};
constexpr auto POLL_INTERVAL = std::chrono::milliseconds(20);
constexpr auto START_LIMIT = std::chrono::seconds(10);
constexpr auto STOP_LIMIT = std::chrono::seconds(5);
// Both marks include the opening quote, so the value begins right behind the match.
constexpr const char* TITLE_ARGUMENT = "] argv[3]=\"";
constexpr const char* OPTIONS_ARGUMENT = "] argv[5]=\"";

// Copies text/plain to the device unchanged: the filter chain needs one program.
constexpr const char* TEXT_CAPTURE_PPD = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "ZGTEXT.PPD"
*Manufacturer: "Zenithgram"
*Product: "(Text Capture)"
*ModelName: "Text Capture"
*ShortNickName: "Text Capture"
*NickName: "Text Capture"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "text/plain 0 gziptoany"
*OpenUI *PageSize: PickOne
*DefaultPageSize: Letter
*PageSize Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*DefaultPageRegion: Letter
*PageRegion Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Letter
*ImageableArea Letter: "0 0 612 792"
*DefaultPaperDimension: Letter
*PaperDimension Letter: "612 792"
)PPD";

// Connecting succeeds only while a process listens, so a socket file that merely exists does not
// count. The connection is closed again without a request.
bool SocketAnswers(const std::string& path) {
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  bool answered = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return answered;
}

// The CUPS program by its path; its bare name, which then fails to start with that
// name in the message, when no folder holds it.
std::string ClientProgram(const std::string& name) {
  for (const char* folder : CLIENT_FOLDERS) {
    std::string path = std::string(folder) + "/" + name;
    if (access(path.c_str(), X_OK) == 0) return path;
  }
  return name;
}

// Waits for the child a bounded time; true when it has ended.
bool Reap(pid_t pid, std::chrono::milliseconds limit, int& status) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (true) {
    pid_t done = waitpid(pid, &status, WNOHANG);
    // waitpid gives 0 while the child still runs. ECHILD means there is no such child left to wait
    // for, which counts as ended too, but leaves status unset.
    if (done == pid || (done < 0 && errno == ECHILD)) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(POLL_INTERVAL);
  }
}

}  // namespace

bool CupsTestServer::Installed() { return access(SCHEDULER, X_OK) == 0; }

// Null has two meanings: with failure untouched no scheduler is installed, with failure filled in
// it is there but did not start.
std::unique_ptr<CupsTestServer> StartCupsTestServer(std::string& failure) {
  if (!CupsTestServer::Installed()) return nullptr;
  try {
    return std::make_unique<CupsTestServer>();
  } catch (const std::exception& error) {
    failure = error.what();
    return nullptr;
  }
}

CupsTestServer::CupsTestServer() : folder_(SHORT_PARENT), socket_(Path("cups.sock")) {
  // The scheduler refuses a server root that others may not read.
  chmod(folder_.Root().c_str(), SERVER_ROOT_MODE);
  // Has to come before the fork, as cupsd reads both files when it starts.
  WriteConfiguration();
  // With -f cupsd stays in the foreground, so pid_ is the scheduler itself. Otherwise it would
  // detach, and the signals and waits here would miss it.
  std::vector<std::string> arguments = {SCHEDULER,          "-f", "-c",
                                        Path("cupsd.conf"), "-s", Path("cups-files.conf")};
  std::vector<char*> argv = ArgumentVector(arguments);
  std::string log = Path("cupsd.stderr");
  pid_t parent = getpid();
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot start cupsd");
  if (pid_ == 0) {
    // Dies with the test program, even when that one crashes.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the test program ended before prctl took effect, no death signal will come any more. The
    // parent's id has then changed, and the child leaves by itself.
    if (getppid() != parent) _exit(1);
    freopen(log.c_str(), "w", stderr);
    freopen(log.c_str(), "a", stdout);
    execv(argv[0], argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and buffered output the child
    // inherited from the test program.
    _exit(127);
  }
  // The destructor does not run for a constructor that throws, so a child still running must be
  // ended here.
  try {
    WaitUntilAnswering();
  } catch (...) {
    Stop();
    throw;
  }
}

// The folder goes after the scheduler has ended.
CupsTestServer::~CupsTestServer() { Stop(); }

void CupsTestServer::WriteConfiguration() const {
  for (const char* sub : {"spool", "cache", "state", "log", "tmp"})
    std::filesystem::create_directory(Path(sub));
  // Each stream is a temporary, closed at the end of its statement, so the file is complete before
  // cupsd starts. FilterArguments depends on two settings: the debug level logs the filters'
  // arguments, and MaxLogSize 0 turns off rotation, which would move earlier jobs out of the log
  // it reads.
  std::ofstream(Path("cupsd.conf"))
      << "Listen " << socket_ << "\n"
      << "LogLevel debug\n"
      << "MaxLogSize 0\n"
      << "WebInterface No\n"
      << "Browsing No\n"
      << "DefaultAuthType None\n"
      << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
      << "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
      << "  </Limit>\n</Policy>\n";
  // FileDevice lets a queue print to a file: address, as those of AddTextQueue do; without it the
  // scheduler refuses them.
  std::ofstream(Path("cups-files.conf")) << "ServerRoot " << folder_.Root() << "\n"
                                         << "RequestRoot " << Path("spool") << "\n"
                                         << "CacheDir " << Path("cache") << "\n"
                                         << "StateDir " << Path("state") << "\n"
                                         << "TempDir " << Path("tmp") << "\n"
                                         << "ErrorLog " << Path("log/error_log") << "\n"
                                         << "AccessLog " << Path("log/access_log") << "\n"
                                         << "PageLog " << Path("log/page_log") << "\n"
                                         << "FileDevice Yes\n"
                                         << "Sandboxing Relaxed\n";
  WriteFile(Path("text.ppd"), TEXT_CAPTURE_PPD);
}

void CupsTestServer::WaitUntilAnswering() {
  auto deadline = std::chrono::steady_clock::now() + START_LIMIT;
  while (!SocketAnswers(socket_)) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // The child has been waited for and its number may be given to another process, so Stop must
      // not signal it. After the time limit below, pid_ stays set and the constructor's handler
      // ends the child.
      pid_ = -1;
      throw std::runtime_error("cupsd ended at once:\n" + Log());
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      throw std::runtime_error("cupsd does not answer on " + socket_ + ":\n" + Log());
    }
    std::this_thread::sleep_for(POLL_INTERVAL);
  }
}

// SIGSTOP cannot be caught or ignored. The kernel keeps the listening socket meanwhile, so a
// client may still connect but gets no answer until Thaw.
void CupsTestServer::Freeze() const { kill(pid_, SIGSTOP); }

void CupsTestServer::Thaw() const { kill(pid_, SIGCONT); }

void CupsTestServer::Stop() {
  if (pid_ <= 0) return;
  int status = 0;
  kill(pid_, SIGTERM);
  // A frozen process does not act on SIGTERM until it is continued; without this it would sit out
  // the whole STOP_LIMIT.
  Thaw();
  if (!Reap(pid_, STOP_LIMIT, status)) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
  }
  pid_ = -1;
}

// Output from before the scheduler opened its own log, such as complaints about the configuration,
// is only in the first file.
std::string CupsTestServer::Log() const {
  return ReadFile(Path("cupsd.stderr")) + ReadFile(Path("log/error_log"));
}

std::string CupsTestServer::Client(const std::vector<std::string>& arguments) const {
  // The arguments must not be empty: the first names the program. Setting the variable through env
  // limits it to this one command and leaves the test program's own environment alone.
  std::vector<std::string> command = {"env", "CUPS_SERVER=" + socket_,
                                      ClientProgram(arguments.front())};
  command.insert(command.end(), arguments.begin() + 1, arguments.end());
  // Their warnings (deprecated drivers ...) would only clutter the test output.
  std::string clientLog = Path("clients.stderr");
  ToolResult result = RunTool(command, clientLog);
  if (result.exitStatus != 0) {
    throw std::runtime_error(arguments.front() + " failed against the test cupsd:\n" +
                             ReadFile(clientLog));
  }
  return result.output;
}

void CupsTestServer::AddTextQueue(const std::string& queue) const {
  // The place of -E matters: after -p it enables the queue and lets it accept jobs, before it
  // lpadmin would take it as a demand for encryption.
  Client({"lpadmin", "-p", queue, "-E", "-v", "file://" + OutputOf(queue), "-P", Path("text.ppd")});
}

bool CupsTestServer::WaitUntilIdle(const std::string& queue, std::chrono::seconds limit) const {
  auto deadline = std::chrono::steady_clock::now() + limit;
  // lpstat lists the jobs still waiting or printing, so empty output means idle. The deadline is
  // looked at only between calls: a zero limit still checks once, and a slow lpstat can overrun
  // the limit.
  while (!Client({"lpstat", "-W", "not-completed", "-o", queue}).empty()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(POLL_INTERVAL);
  }
  return true;
}

int CupsTestServer::CompletedJobs(const std::string& queue) const {
  std::string listing = Client({"lpstat", "-W", "completed", "-o", queue});
  // lpstat writes a line for each job, so the line ends give the count.
  return static_cast<int>(std::count(listing.begin(), listing.end(), '\n'));
}

// The scheduler logs the arguments of each job's filter: the third is the title,
// the fifth the options.
std::vector<std::string> CupsTestServer::FilterArguments(const char* argument) const {
  std::vector<std::string> values;
  std::istringstream log(ReadFile(Path("log/error_log")));
  for (std::string line; std::getline(log, line);) {
    size_t at = line.find(argument);
    // The mark was found, so the line is not empty and back() is valid. A line that does not end
    // in the closing quote is passed over.
    if (at == std::string::npos || line.back() != '"') continue;
    size_t start = at + std::strlen(argument);
    // Drops the closing quote. In [Job 1] argv[3]="Chart" the mark is at 6 and 11 long, so start
    // is 17; of 23 characters 23 - 1 - 17 = 5 remain, Chart.
    values.push_back(line.substr(start, line.size() - 1 - start));
  }
  return values;
}

std::vector<std::string> CupsTestServer::JobTitles() const {
  return FilterArguments(TITLE_ARGUMENT);
}

std::vector<std::string> CupsTestServer::JobOptions() const {
  return FilterArguments(OPTIONS_ARGUMENT);
}

}  // namespace zg::testing
