#include "backends/posix/signal_events.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <type_traits>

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

struct EventSignal {
  int number;
  TerminalEvent event;
};

constexpr std::array<EventSignal, 3> EVENT_SIGNALS = {{
    {SIGWINCH, TerminalEvent::RESIZED},
    {SIGTSTP, TerminalEvent::SUSPEND_REQUESTED},
    {SIGCONT, TerminalEvent::CONTINUED},
}};

// Once the exit has begun these would stop the program with the terminal given
// back (and nothing to take it over again), kill it with a core, or stop it for
// writing to the terminal from the background.
constexpr std::array<int, 4> IGNORED_DURING_EXIT = {SIGTSTP, SIGTTIN, SIGTTOU, SIGQUIT};

volatile std::sig_atomic_t pendingSignal = 0;
volatile std::sig_atomic_t socketToShutDown = -1;
volatile std::sig_atomic_t exitBegun = 0;
// The reason the program ends, as it stood when the exit began.
volatile std::sig_atomic_t signalAtExit = 0;
volatile std::sig_atomic_t terminalEvents[EVENT_SIGNALS.size()] = {};
int eventPipe[2] = {-1, -1};

void WakeTheLoops() {
  const char byte = 1;
  // The pipe is non-blocking: once it is full the loops are awake anyway.
  [[maybe_unused]] ssize_t ignored = write(eventPipe[1], &byte, 1);
}

extern "C" void NoteSignal(int number) {
  const int savedErrno = errno;
  if (pendingSignal == 0) pendingSignal = number;
  // shutdown() may be called in a signal handler; it ends a wait on a frozen server.
  if (socketToShutDown >= 0) shutdown(socketToShutDown, SHUT_RDWR);
  WakeTheLoops();
  errno = savedErrno;
}

extern "C" void NoteTerminalEvent(int number) {
  const int savedErrno = errno;
  for (std::size_t index = 0; index < EVENT_SIGNALS.size(); ++index) {
    if (EVENT_SIGNALS[index].number == number) terminalEvents[index] = 1;
  }
  WakeTheLoops();
  errno = savedErrno;
}

void Handle(int number, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(number, &action, nullptr);
}

std::size_t IndexOf(TerminalEvent event) {
  for (std::size_t index = 0; index < EVENT_SIGNALS.size(); ++index) {
    if (EVENT_SIGNALS[index].event == event) return index;
  }
  return 0;
}

}  // namespace

void IgnoreBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }

void InstallSignalEvents() {
  if (eventPipe[0] >= 0) return;
  if (pipe2(eventPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw DeviceFailure(EXIT_DEVICE_FAILURE, "cannot set up signal handling");
  }
  // No SA_RESTART: a blocked write or wait must return so that the signal is seen.
  for (const EndingSignal& ending : ENDING_SIGNALS) Handle(ending.number, NoteSignal, 0);
  IgnoreBrokenPipes();
}

void InstallTerminalEvents() {
  InstallSignalEvents();
  // Restarted: a resize or a suspend request must not break a printer operation,
  // which runs to its end before the key loop acts on it.
  for (const EventSignal& event : EVENT_SIGNALS) {
    Handle(event.number, NoteTerminalEvent, SA_RESTART);
  }
}

int SignalEventFd() { return eventPipe[0]; }

void DrainSignalEvents() {
  if (eventPipe[0] < 0) return;
  char bytes[64];
  while (read(eventPipe[0], bytes, sizeof bytes) > 0) {
  }
}

int PendingSignal() { return exitBegun != 0 ? signalAtExit : pendingSignal; }

void ShutDownOnSignal(int socketFd) { socketToShutDown = socketFd; }

int* PendingSignalFlag() {
  static_assert(std::is_same_v<std::sig_atomic_t, int>, "the flag is read as an int");
  return const_cast<int*>(&pendingSignal);
}

int SignalExitStatus(int signalNumber) {
  return signalNumber == SIGINT ? EXIT_INTERRUPTED : EXIT_SIGNAL_BASE + signalNumber;
}

const char* SignalMessage(int signalNumber) {
  for (const EndingSignal& ending : ENDING_SIGNALS) {
    if (ending.number == signalNumber) return ending.message;
  }
  return "stopped by a signal";
}

void StartThreadsWithoutSignals(const std::function<void()>& start) {
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &before);
  try {
    start();
  } catch (...) {
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    throw;
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

void ThrowIfSignalled() {
  const int number = pendingSignal;
  if (number != 0) throw DeviceFailure(SignalExitStatus(number), SignalMessage(number));
}

bool TakeTerminalEvent(TerminalEvent event) {
  volatile std::sig_atomic_t& flag = terminalEvents[IndexOf(event)];
  if (flag == 0) return false;
  flag = 0;
  return true;
}

void StopProcessGroup() {
  struct sigaction ownHandler {};
  struct sigaction stopping {};
  stopping.sa_handler = SIG_DFL;
  sigemptyset(&stopping.sa_mask);
  sigaction(SIGTSTP, &stopping, &ownHandler);
  sigset_t suspend;
  sigemptyset(&suspend);
  sigaddset(&suspend, SIGTSTP);
  sigset_t mask;
  sigprocmask(SIG_UNBLOCK, &suspend, &mask);
  // The whole group, as Ctrl-Z would stop it, so that the shell sees the job
  // stopped.  A printer command runs in a group of its own and is not stopped;
  // a suspension waits for the printer operation in progress anyway.  The stop
  // happens before kill() returns.
  kill(0, SIGTSTP);
  sigprocmask(SIG_SETMASK, &mask, nullptr);
  sigaction(SIGTSTP, &ownHandler, nullptr);
}

bool HasShellToStopTo() { return getsid(0) != getpgrp(); }

void BeginExit() {
  if (exitBegun != 0) return;
  signalAtExit = pendingSignal;
  exitBegun = 1;
  for (int number : IGNORED_DURING_EXIT) Handle(number, SIG_IGN, 0);
}

}  // namespace zg
