#pragma once
// Signals that end the program (Ctrl-C from outside the terminal, SIGTERM,
// SIGHUP) become events the waiting loops see, so that the terminal is restored by
// ordinary code and never inside a signal handler.
namespace zg {

// Installs the handlers; SIGPIPE is ignored so that a closed pipe shows as EPIPE.
// Call before the terminal is set up, so that ncurses keeps its hands off them.
void InstallSignalEvents();

// SIGPIPE ignored, so that writing into a closed pipe fails instead of killing us.
void IgnoreBrokenPipes();

// Becomes readable once a signal has arrived; -1 when no handler is installed.
int SignalEventFd();

// The signal that arrived, or 0.
int PendingSignal();

// The same as a flag that libraries which poll a cancel flag (libcups' connect)
// can read: non-zero once a terminating signal has arrived.
int* PendingSignalFlag();

// A socket that a terminating signal shuts down, so that a library that waits on
// it and goes on waiting after an interruption (libcups) returns at once; -1 for
// none.
void ShutDownOnSignal(int socketFd);

// Throws DeviceFailure with the exit status of the signal that arrived, if any.
void ThrowIfSignalled();

// The exit status and the message with which a signal ends the program.
int SignalExitStatus(int signalNumber);
const char* SignalMessage(int signalNumber);

}  // namespace zg
