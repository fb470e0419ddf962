#pragma once
// Small wrappers over the POSIX calls the back-ends share: writing everything,
// waiting for input without spinning, and error texts.
#include <poll.h>
#include <sys/types.h>

#include <chrono>
#include <span>
#include <string>
#include <string_view>

#include "devices/device_failure.h"

namespace zg {

// Writes every byte, retrying after interruptions; returns 0 or the errno of the
// failure.  A terminating signal that interrupts it throws DeviceFailure.
int WriteAll(int fd, std::string_view bytes);

enum class WaitResult { READY, TIMED_OUT, CLOSED };

// Blocks until fd has input, has hung up, or the time is up (a negative time
// waits for ever); another signal (a resize) ends the wait early as TIMED_OUT.
// A terminating signal throws DeviceFailure.
WaitResult WaitForInput(int fd, std::chrono::milliseconds timeout);

// Polls the descriptors together with the signal pipe until one of them is ready
// or the time is up (a negative time waits for ever); returns how many of fds are
// ready, 0 when the time is up or another signal (a resize) woke it.  A
// terminating signal throws DeviceFailure.
int PollWatchingSignals(std::span<pollfd> fds, int timeoutMs);

// Writes every byte to a descriptor that may be non-blocking (a FIFO, a device),
// waiting for room without blocking signals; returns 0 or the errno of the failure.
// A terminating signal throws DeviceFailure.
int WriteAllWatchingSignals(int fd, std::string_view bytes);

// How a report went to a stream that may be slow to take it.
struct StreamWrite {
  int error = 0;            // the errno of a failure
  std::size_t written = 0;  // the bytes that went out
  // A terminating signal stopped it: before its first byte, or once the grace
  // time after the signal was over.
  bool signalled = false;
};

// Writes a report to a descriptor that may be slow to take it (a pipe, a FIFO, a
// terminal), blocking or not: a terminating signal that has come before the first
// byte writes nothing, and one that comes while the report goes out leaves it
// GRACE_AFTER_SIGNAL to finish.  Never waits in write() itself, so that the grace
// time holds.
StreamWrite WriteReportToStream(int fd, std::string_view report);

// The failure a signal that stopped a report's write ends the program with: the
// signal's message, and when part of the report went out, that the stream
// (named as the user knows it) ends in a cut report.
DeviceFailure SignalStoppedWrite(const StreamWrite& write, std::size_t reportBytes,
                                 std::string_view stream);

// open(), which waits for the other end when the path is a FIFO: a terminating
// signal meanwhile throws DeviceFailure.  Returns the descriptor, or -1 with errno.
int OpenWatchingSignals(const std::string& path, int flags, mode_t mode = 0);

// Sleeps for the given time unless a terminating signal comes first (then throws).
void SleepFor(std::chrono::milliseconds length);

// The width of the terminal fd is, or 0 when it is none.
int TerminalColumns(int fd);

// The text of an errno value.
std::string ErrorText(int error);

// Opens /dev/null onto each of standard input, output and error that is closed.
// Call first in main(), before anything opens a file: otherwise the first file
// opened (the signal pipe, a key script, a printout) would become, say, standard
// input, and be read as keys or written to as the terminal.
void OpenMissingStandardDescriptors();

}  // namespace zg
