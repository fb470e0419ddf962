#include "backends/printing/pipe_destination.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>

#include "backends/posix/posix_io.h"
#include "backends/posix/signal_events.h"
#include "devices/device_failure.h"

// POSIX leaves declaring it to the program; glibc declares it only under _GNU_SOURCE.
extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace zg {
namespace {

constexpr const char* SHELL = "/bin/sh";
constexpr std::size_t READ_CHUNK = 4096;
// A command that talks more than this is not quoted further; the rest is counted.
constexpr std::size_t MAX_KEPT_OUTPUT = 1 << 20;
// How long an ended command's processes get to go after SIGTERM before SIGKILL.
constexpr int GRACE_MS = static_cast<int>(GRACE_AFTER_SIGNAL.count());
// Without a pidfd (an old kernel) the command's end is looked for this often.
constexpr int EXIT_CHECK_MS = 50;
constexpr int WAIT_FOR_EVER = -1;

// Our handlers and ignored SIGPIPE must not carry over into the command.
constexpr std::array<int, 4> SIGNALS_RESET_IN_COMMAND = {SIGPIPE, SIGINT, SIGTERM, SIGHUP};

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

// Default signals, none blocked, and a process group of its own, so that ending
// the command ends every process it started ("sleep 20; cat" is two).
void SetUpCommandProcess(posix_spawnattr_t& attributes) {
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int number : SIGNALS_RESET_IN_COMMAND) sigaddset(&defaults, number);
  sigset_t noneBlocked;
  sigemptyset(&noneBlocked);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &noneBlocked);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
}

// A descriptor that becomes readable when the process ends (Linux 5.3 and later);
// -1 where there is none.  Called directly: not every C library declares it.
int PidFd(pid_t pid) {
#ifdef SYS_pidfd_open
  return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
  return -1;
#endif
}

void MakeNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

}  // namespace

PipeDestination::PipeDestination(std::string command, std::string* keptOutput)
    : command_(std::move(command)), keptOutput_(keptOutput) {
  if (command_.empty()) {
    throw DeviceFailure(EXIT_USAGE, "printer destination \"|\" names no command");
  }
  IgnoreBrokenPipes();
}

PipeDestination::~PipeDestination() {
  if (child_ < 0) {
    CloseAll();
    return;
  }
  if (PendingSignal() != 0) {
    EndCommand();
    return;
  }
  try {
    Finish();
  } catch (const DeviceFailure&) {
    // A signal came while the command was waited for: it has been ended.
  }
}

void PipeDestination::Fail(const std::string& reason) const {
  throw DeviceFailure(EXIT_DEVICE_FAILURE,
                      "printer destination \"|" + command_ + "\" failed: " + reason);
}

// The output goes through a pipe that is read while the report is written and
// while the command is waited for, so that a command that says a lot never
// blocks; standard output and error share it, so their lines stay in order.
void PipeDestination::StartOutputCapture(UniqueFd& writeEnd) {
  if (keptOutput_ == nullptr) return;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    const int error = errno;
    CloseAll();  // the command's input pipe, made just before
    Fail("cannot make a pipe: " + ErrorText(error));
  }
  outputFd_.Reset(ends[0]);
  MakeNonBlocking(outputFd_.Get());
  writeEnd.Reset(ends[1]);
}

void PipeDestination::Start() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) Fail("cannot make a pipe: " + ErrorText(errno));
  probeFd_.Reset(ends[0]);
  writeFd_.Reset(ends[1]);
  MakeNonBlocking(writeFd_.Get());
  UniqueFd outputEnd;
  StartOutputCapture(outputEnd);
  SpawnSetup setup;
  posix_spawn_file_actions_adddup2(&setup.actions, probeFd_.Get(), STDIN_FILENO);
  if (outputEnd.IsOpen()) {
    for (int stream : {STDOUT_FILENO, STDERR_FILENO})
      posix_spawn_file_actions_adddup2(&setup.actions, outputEnd.Get(), stream);
  }
  SetUpCommandProcess(setup.attributes);
  const char* arguments[] = {SHELL, "-c", command_.c_str(), nullptr};
  int error = posix_spawn(&child_, SHELL, &setup.actions, &setup.attributes,
                          const_cast<char* const*>(arguments), environ);
  outputEnd.Reset();
  if (error != 0) {
    child_ = -1;
    CloseAll();
    Fail("cannot start " + std::string(SHELL) + ": " + ErrorText(error));
  }
  ended_ = false;
  childFd_.Reset(PidFd(child_));
}

bool PipeDestination::Reaped() {
  if (ended_) return true;
  if (waitpid(child_, &status_, WNOHANG) == child_) ended_ = true;
  return ended_;
}

void PipeDestination::TakeOutput() {
  char buffer[READ_CHUNK];
  while (outputFd_.IsOpen()) {
    ssize_t count = read(outputFd_.Get(), buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      // At the end (every writer gone) there is nothing more to wait for.
      if (count == 0 || errno != EAGAIN) outputFd_.Reset();
      return;
    }
    const std::size_t room = MAX_KEPT_OUTPUT - std::min(MAX_KEPT_OUTPUT, keptOutput_->size());
    const std::size_t kept = std::min(room, static_cast<std::size_t>(count));
    keptOutput_->append(buffer, kept);
    droppedOutput_ += static_cast<std::size_t>(count) - kept;
  }
}

bool PipeDestination::EndsWithinGrace() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(GRACE_MS);
  pollfd exit = {childFd_.Get(), POLLIN, 0};
  while (!Reaped() && std::chrono::steady_clock::now() < deadline) {
    poll(&exit, childFd_.IsOpen() ? 1 : 0, childFd_.IsOpen() ? GRACE_MS : EXIT_CHECK_MS / 5);
  }
  return Reaped();
}

bool PipeDestination::AwaitCommand(bool wantRoom) {
  std::array<pollfd, 3> fds = {{
      {childFd_.Get(), POLLIN, 0},
      {outputFd_.Get(), POLLIN, 0},
      {wantRoom ? writeFd_.Get() : -1, POLLOUT, 0},
  }};
  try {
    PollWatchingSignals(fds, childFd_.IsOpen() ? WAIT_FOR_EVER : EXIT_CHECK_MS);
  } catch (const DeviceFailure&) {
    // The whole report is with the command: it gets the grace time to finish by
    // itself, and a report it finishes is printed, whatever came after; the
    // signal is seen again before the next report.
    if (!wantRoom && EndsWithinGrace()) return true;
    EndCommand();
    throw;
  }
  if (fds[1].revents != 0) TakeOutput();
  if (childFd_.IsOpen() && fds[0].revents == 0) return false;
  return Reaped();
}

// How to know that the command read its whole report: we keep a read end of its
// pipe open ourselves (probeFd_).  So writing never meets a closed pipe (the
// race between our write and the command's exit is gone), the bytes the command
// did not read stay in the pipe after it has ended, and FIONREAD counts them.
// A report fits into the pipe; a longer one the command stops reading fills it,
// and the write waits for room or for the command's end, whichever comes first.
std::optional<std::string> PipeDestination::Outcome(bool bytesLeftToWrite) {
  int unread = 0;
  if (ioctl(probeFd_.Get(), FIONREAD, &unread) != 0) unread = 0;
  TakeOutput();
  if (droppedOutput_ > 0) {
    keptOutput_->append("(" + std::to_string(droppedOutput_) +
                        " more bytes of the command's output left out)\n");
    droppedOutput_ = 0;
  }
  const int status = status_;
  child_ = -1;
  CloseAll();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return DescribeStatus(status);
  if (unread > 0 || bytesLeftToWrite) return "the command ended without reading all of the report";
  return std::nullopt;
}

std::optional<std::string> PipeDestination::Finish() {
  writeFd_.Reset();
  while (!AwaitCommand(false)) {
  }
  return Outcome(false);
}

void PipeDestination::EndCommand() {
  if (child_ < 0) return;
  if (!ended_) {
    kill(-child_, SIGTERM);
    pollfd exit = {childFd_.Get(), POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(GRACE_MS);
    while (!Reaped() && std::chrono::steady_clock::now() < deadline) {
      poll(&exit, childFd_.IsOpen() ? 1 : 0, childFd_.IsOpen() ? GRACE_MS : EXIT_CHECK_MS / 5);
    }
  }
  // Also the processes the shell started, which may outlive it; the group's id
  // cannot be reused while the shell is not reaped.
  kill(-child_, SIGKILL);
  while (!ended_ && waitpid(child_, &status_, 0) < 0 && errno == EINTR) {
  }
  ended_ = true;
  child_ = -1;
  CloseAll();
}

void PipeDestination::CloseAll() {
  for (UniqueFd* fd : {&writeFd_, &probeFd_, &outputFd_, &childFd_}) fd->Reset();
}

void PipeDestination::Write(std::string_view bytes) {
  if (bytes.empty()) return;
  ThrowIfSignalled();
  if (child_ < 0) Start();
  while (!bytes.empty()) {
    ssize_t written = write(writeFd_.Get(), bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (written < 0 && errno != EAGAIN && errno != EINTR) {
      const std::string reason = "cannot write to the command: " + ErrorText(errno);
      EndCommand();
      Fail(reason);
    } else if (AwaitCommand(true)) {
      Fail(Outcome(true).value_or("the command ended without reading all of the report"));
    }
  }
}

void PipeDestination::ReportComplete() {
  if (child_ < 0) return;
  if (std::optional<std::string> failure = Finish()) Fail(*failure);
}

}  // namespace zg
