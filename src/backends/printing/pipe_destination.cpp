#include "backends/printing/pipe_destination.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

#include "backends/posix/posix_io.h"
#include "backends/posix/signal_events.h"
#include "devices/device_failure.h"

// POSIX leaves declaring it to the program; glibc declares it only under _GNU_SOURCE.
extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace zg {
namespace {

constexpr const char* SHELL = "/bin/sh";
// How much of the command's own words a failure message quotes at most.
constexpr std::size_t MAX_QUOTED_OUTPUT = 200;
constexpr std::size_t READ_CHUNK = 512;

// Our handlers and ignored SIGPIPE must not carry over into the command.
constexpr std::array<int, 4> SIGNALS_RESET_IN_COMMAND = {SIGPIPE, SIGINT, SIGTERM, SIGHUP};

// Where the command's output goes: a terminal the screen is drawn on must not get
// it, so it is kept aside and quoted if the command fails.
int OutputCapture() { return memfd_create("zenithgram-printer-command", MFD_CLOEXEC); }

std::string ReadCapturedOutput(int fd) {
  std::string text;
  if (fd < 0 || lseek(fd, 0, SEEK_SET) < 0) return text;
  char buffer[READ_CHUNK];
  ssize_t count = 0;
  while (text.size() < MAX_QUOTED_OUTPUT && (count = read(fd, buffer, sizeof buffer)) > 0) {
    text.append(buffer, static_cast<std::size_t>(count));
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (text.size() > MAX_QUOTED_OUTPUT) text.resize(MAX_QUOTED_OUTPUT);
  return text;
}

std::string DescribeStatus(int status) {
  if (WIFEXITED(status))
    return "the command ended with exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status))
    return "the command was killed by signal " + std::to_string(WTERMSIG(status));
  return "the command ended abnormally";
}

struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};

void ResetSignals(posix_spawnattr_t& attributes) {
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int number : SIGNALS_RESET_IN_COMMAND) sigaddset(&defaults, number);
  sigset_t noneBlocked;
  sigemptyset(&noneBlocked);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &noneBlocked);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
}

}  // namespace

PipeDestination::PipeDestination(std::string command) : command_(std::move(command)) {
  if (command_.empty()) {
    throw DeviceFailure(EXIT_USAGE, "printer destination \"|\" names no command");
  }
  IgnoreBrokenPipes();
}

PipeDestination::~PipeDestination() {
  if (pipeFd_ < 0) return;
  try {
    Finish();
  } catch (const DeviceFailure&) {
    // A signal ends the program while the command still runs; it is left to finish.
  }
}

void PipeDestination::Fail(const std::string& reason) const {
  throw DeviceFailure(EXIT_DEVICE_FAILURE,
                      "printer destination \"|" + command_ + "\" failed: " + reason);
}

void PipeDestination::Start() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) Fail("cannot make a pipe: " + ErrorText(errno));
  outputFd_ = OutputCapture();
  SpawnSetup setup;
  posix_spawn_file_actions_adddup2(&setup.actions, ends[0], STDIN_FILENO);
  for (int stream : {STDOUT_FILENO, STDERR_FILENO}) {
    if (outputFd_ >= 0 && isatty(stream) != 0)
      posix_spawn_file_actions_adddup2(&setup.actions, outputFd_, stream);
  }
  ResetSignals(setup.attributes);
  const char* arguments[] = {SHELL, "-c", command_.c_str(), nullptr};
  int error = posix_spawn(&child_, SHELL, &setup.actions, &setup.attributes,
                          const_cast<char* const*>(arguments), environ);
  close(ends[0]);
  if (error != 0) {
    close(ends[1]);
    child_ = -1;
    Fail("cannot start " + std::string(SHELL) + ": " + ErrorText(error));
  }
  pipeFd_ = ends[1];
}

std::optional<std::string> PipeDestination::Finish() {
  close(pipeFd_);
  pipeFd_ = -1;
  int status = 0;
  while (waitpid(child_, &status, 0) < 0) {
    if (errno != EINTR) return "cannot wait for the command: " + ErrorText(errno);
    ThrowIfSignalled();
  }
  child_ = -1;
  std::string said = ReadCapturedOutput(outputFd_);
  close(outputFd_);
  outputFd_ = -1;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
  return DescribeStatus(status) + (said.empty() ? "" : " (" + said + ")");
}

void PipeDestination::Write(std::string_view bytes) {
  if (bytes.empty()) return;
  if (pipeFd_ < 0) Start();
  if (int error = WriteAll(pipeFd_, bytes); error != 0) {
    // A command that stopped reading usually failed: its status says more.
    Fail(Finish().value_or("cannot write to the command: " + ErrorText(error)));
  }
}

void PipeDestination::ReportComplete() {
  if (pipeFd_ < 0) return;
  if (std::optional<std::string> failure = Finish()) Fail(*failure);
}

}  // namespace zg
