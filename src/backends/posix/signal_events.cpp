#include "backends/posix/signal_events.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

#include "devices/device_failure.h"

namespace zg {
namespace {

struct EndingSignal {
  int number;
  const char* message;
};

constexpr std::array<EndingSignal, 3> ENDING_SIGNALS = {{
    {SIGINT, "interrupted"},
    {SIGTERM, "terminated (SIGTERM)"},
    {SIGHUP, "the terminal hung up (SIGHUP)"},
}};

volatile std::sig_atomic_t pendingSignal = 0;
int eventPipe[2] = {-1, -1};

extern "C" void NoteSignal(int number) {
  const int savedErrno = errno;
  pendingSignal = number;
  const char byte = 1;
  // The pipe is non-blocking: once it is full the loops are awake anyway.
  [[maybe_unused]] ssize_t ignored = write(eventPipe[1], &byte, 1);
  errno = savedErrno;
}

}  // namespace

void IgnoreBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }

void InstallSignalEvents() {
  if (eventPipe[0] >= 0) return;
  if (pipe2(eventPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw DeviceFailure(EXIT_DEVICE_FAILURE, "cannot set up signal handling");
  }
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a blocked write or wait must return so that the signal is seen.
  action.sa_flags = 0;
  for (const EndingSignal& ending : ENDING_SIGNALS) sigaction(ending.number, &action, nullptr);
  IgnoreBrokenPipes();
}

int SignalEventFd() { return eventPipe[0]; }

int PendingSignal() { return pendingSignal; }

int SignalExitStatus(int signalNumber) {
  return signalNumber == SIGINT ? EXIT_INTERRUPTED : EXIT_SIGNAL_BASE + signalNumber;
}

const char* SignalMessage(int signalNumber) {
  for (const EndingSignal& ending : ENDING_SIGNALS) {
    if (ending.number == signalNumber) return ending.message;
  }
  return "stopped by a signal";
}

void ThrowIfSignalled() {
  const int number = pendingSignal;
  if (number != 0) throw DeviceFailure(SignalExitStatus(number), SignalMessage(number));
}

}  // namespace zg
