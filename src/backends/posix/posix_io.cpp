#include "backends/posix/posix_io.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <vector>

#include "backends/posix/signal_events.h"

namespace zg {
namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr int WAIT_FOR_EVER = -1;
constexpr short HANG_UP_EVENTS = POLLHUP | POLLERR | POLLNVAL;
constexpr const char* NULL_DEVICE = "/dev/null";

// The milliseconds left until the deadline, for poll(); never negative.
int MillisecondsLeft(SteadyClock::time_point deadline) {
  // Rounded up: 0.4 ms left gives 1, so a sleep does not end early.
  auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// One poll() on fd (or on nothing when fd is -1) and on the signal pipe; 0 when
// the time is up or another signal (a resize) interrupted it.
int PollWithSignals(int fd, short& events, int timeoutMs) {
  // poll() skips a negative descriptor, so fd -1 leaves just the signal pipe and the timeout.
  pollfd watched = {fd, POLLIN, 0};
  int ready = PollWatchingSignals(std::span<pollfd>(&watched, 1), timeoutMs);
  events = watched.revents;
  return ready;
}

// A pipe, a socket or a terminal with room takes PIPE_BUF bytes without blocking;
// a file or another device takes any amount.
std::size_t ChunkFor(int fd) {
  struct stat status {};
  if (fstat(fd, &status) != 0) return PIPE_BUF;
  const bool mayBlock = S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode) || isatty(fd) == 1;
  return mayBlock ? PIPE_BUF : SIZE_MAX;
}

enum class Room { READY, NOT_YET, FAILED };

// Waits until fd has room (or has failed, which the write then tells), the
// deadline passes or a signal comes; FAILED with errno when the wait failed.
Room AwaitRoom(int fd, std::optional<SteadyClock::time_point> deadline) {
  std::array<pollfd, 2> fds = {{{fd, POLLOUT, 0}, {SignalEventFd(), POLLIN, 0}}};
  const int timeout = deadline ? MillisecondsLeft(*deadline) : WAIT_FOR_EVER;
  const int ready = poll(fds.data(), fds[1].fd >= 0 ? 2 : 1, timeout);
  if (ready < 0) return errno == EINTR ? Room::NOT_YET : Room::FAILED;
  if ((fds[1].revents & POLLIN) != 0) DrainSignalEvents();
  return fds[0].revents != 0 ? Room::READY : Room::NOT_YET;
}

}  // namespace

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno != EINTR) return errno;
      ThrowIfSignalled();
      continue;
    }
    // A write may take part of the data: 4 of 10 bytes leaves 6 for the next turn.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

int OpenWatchingSignals(const std::string& path, int flags, mode_t mode) {
  for (;;) {
    // Checked on each turn, so a signal that interrupts a blocked open, as on a FIFO, can end it
    // before the retry.
    ThrowIfSignalled();
    const int fd = open(path.c_str(), flags, mode);
    if (fd >= 0 || errno != EINTR) return fd;
  }
}

int PollWatchingSignals(std::span<pollfd> fds, int timeoutMs) {
  ThrowIfSignalled();
  std::vector<pollfd> all(fds.begin(), fds.end());
  // A signal arriving after the check above leaves this readable, so poll() returns at once
  // instead of sleeping through it.
  all.push_back({SignalEventFd(), POLLIN, 0});
  int ready = poll(all.data(), all.size(), timeoutMs);
  // Emptied, so that the next wait blocks until something new happens.
  if (ready > 0 && (all.back().revents & POLLIN) != 0) DrainSignalEvents();
  ThrowIfSignalled();
  if (ready < 0) return errno == EINTR ? 0 : ready;
  // Recounted without the signal pipe: if that alone woke poll(), its 1 becomes 0.
  ready = 0;
  for (std::size_t i = 0; i < fds.size(); ++i) {
    fds[i].revents = all[i].revents;
    if (fds[i].revents != 0) ++ready;
  }
  return ready;
}

int WriteAllWatchingSignals(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ThrowIfSignalled();
    ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (errno == EAGAIN) {
      pollfd room = {fd, POLLOUT, 0};
      if (PollWatchingSignals(std::span<pollfd>(&room, 1), WAIT_FOR_EVER) < 0) return errno;
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

StreamWrite WriteReportToStream(int fd, std::string_view report) {
  StreamWrite result;
  if (PendingSignal() != 0) {
    result.signalled = true;  // nothing of the report goes out
    return result;
  }
  // Most streams take a report at once; a blocking one that waits is woken by
  // the signal, and the rest goes out in the careful way below.
  const ssize_t first = write(fd, report.data(), report.size());
  if (first > 0) result.written = static_cast<std::size_t>(first);
  if (first < 0 && errno != EAGAIN && errno != EINTR) {
    result.error = errno;
    return result;
  }
  if (result.written == report.size()) return result;
  const std::size_t chunk = ChunkFor(fd);
  std::optional<SteadyClock::time_point> deadline;
  while (result.written < report.size()) {
    if (PendingSignal() != 0) {
      if (result.written == 0) {
        result.signalled = true;  // nothing of the report has gone out
        return result;
      }
      if (!deadline) deadline = SteadyClock::now() + GRACE_AFTER_SIGNAL;
      if (MillisecondsLeft(*deadline) == 0) {
        result.signalled = true;
        return result;
      }
    }
    const Room room = AwaitRoom(fd, deadline);
    if (room == Room::FAILED) {
      result.error = errno;
      return result;
    }
    // A blocking stream is written only when it has room, so that no write waits.
    if (room == Room::NOT_YET) continue;
    const std::string_view rest = report.substr(result.written, chunk);
    const ssize_t written = write(fd, rest.data(), rest.size());
    if (written >= 0) {
      result.written += static_cast<std::size_t>(written);
    } else if (errno != EAGAIN && errno != EINTR) {
      result.error = errno;
      return result;
    }
  }
  return result;
}

DeviceFailure SignalStoppedWrite(const StreamWrite& write, std::size_t reportBytes,
                                 std::string_view stream) {
  const int number = PendingSignal();
  std::string message = SignalMessage(number);
  if (write.written > 0) {
    message += "; " + std::string(stream) + " ends in a cut report (" +
               std::to_string(write.written) + " of its " + std::to_string(reportBytes) + " bytes)";
  }
  return DeviceFailure(SignalExitStatus(number), message);
}

WaitResult WaitForInput(int fd, std::chrono::milliseconds timeout) {
  short events = 0;
  const int timeoutMs = timeout.count() < 0 ? WAIT_FOR_EVER : static_cast<int>(timeout.count());
  int ready = PollWithSignals(fd, events, timeoutMs);
  if (ready < 0) return WaitResult::CLOSED;
  if (ready == 0) return WaitResult::TIMED_OUT;
  // Tested before hang-up, since a closed pipe can still hold unread bytes.
  if ((events & POLLIN) != 0) return WaitResult::READY;
  return (events & HANG_UP_EVENTS) != 0 ? WaitResult::CLOSED : WaitResult::READY;
}

void SleepFor(std::chrono::milliseconds length) {
  // A fixed deadline, so a resize that cuts one wait short neither shortens nor restarts the
  // sleep.
  const auto deadline = SteadyClock::now() + length;
  short events = 0;
  while (MillisecondsLeft(deadline) > 0) PollWithSignals(-1, events, MillisecondsLeft(deadline));
}

int TerminalColumns(int fd) {
  winsize size{};
  if (isatty(fd) == 0 || ioctl(fd, TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_col;
}

std::string ErrorText(int error) { return std::strerror(error); }

void OpenMissingStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    // A closed number would go to the next file opened, and text meant for standard output could
    // land in it.
    if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    // open() takes the lowest free number, which is this one.
    const int opened = open(NULL_DEVICE, fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) close(opened);
  }
}

}  // namespace zg
