#pragma once
// Signals that end the program (Ctrl-C from outside the terminal, SIGTERM,
// SIGHUP) become events the waiting loops see, so that the terminal is restored by
// ordinary code and never inside a signal handler.
#include <chrono>
#include <functional>

namespace zg {

// How long a printer operation under way when a terminating signal comes (a
// report half way into a pipe, a command that has its whole report, a wait for
// another run's lock) may go on before it is given up: short enough that every
// wait ends within a second of the signal.
inline constexpr std::chrono::milliseconds GRACE_AFTER_SIGNAL{250};

// Installs the handlers; SIGPIPE is ignored so that a closed pipe shows as EPIPE.
// Call before the terminal is set up, so that ncurses keeps its hands off them.
void InstallSignalEvents();

// SIGPIPE ignored, so that writing into a closed pipe fails instead of killing us.
void IgnoreBrokenPipes();

// Becomes readable once a signal has arrived; -1 when no handler is installed.
int SignalEventFd();

// Empties the signal pipe after a wake-up, so that the next wait blocks again.
// The flags the handlers set stay; they are what the loops act on.
void DrainSignalEvents();

// The signal that arrived, or 0.  The first one is the reason the program ends.
int PendingSignal();

// The same as a flag that libraries which poll a cancel flag (libcups' connect)
// can read: non-zero once a terminating signal has arrived.
int* PendingSignalFlag();

// A socket that a terminating signal shuts down, so that a library that waits on
// it and goes on waiting after an interruption (libcups) returns at once; -1 for
// none.
void ShutDownOnSignal(int socketFd);

// Calls start with every signal held back on the calling thread, so that the
// threads it starts never take one: the thread that started them takes them
// all, and a blocking call of its own ends when one comes.
void StartThreadsWithoutSignals(const std::function<void()>& start);

// Throws DeviceFailure with the exit status of the signal that arrived, if any.
void ThrowIfSignalled();

// The exit status and the message with which a signal ends the program.
int SignalExitStatus(int signalNumber);
const char* SignalMessage(int signalNumber);

// The signals of the terminal run that do not end it: a new window size, a
// suspend request (SIGTSTP from outside) and the shell's continue after a stop.
// Each sets its flag and wakes the loops through SignalEventFd(); the key loop
// acts on them, never the handler.  Call before the terminal is set up, so that
// ncurses leaves SIGWINCH and SIGTSTP to us.
enum class TerminalEvent { RESIZED, SUSPEND_REQUESTED, CONTINUED };
void InstallTerminalEvents();

// True once for each time the event came since the last call.
bool TakeTerminalEvent(TerminalEvent event);

// Stops the program's process group as Ctrl-Z does in a shell, and returns once
// the shell continues it (fg).  The caller gives the terminal back first.  In a
// process group without job control the stop is dropped and it returns at once.
void StopProcessGroup();

// False when the program leads its own session, as when a terminal emulator runs
// it directly: there is no shell to stop to, and a stop would be dropped.
bool HasShellToStopTo();

// The exit has begun: the terminal is about to be restored, and from now on no
// key or signal may stop the program, kill it with a core or change the reason it
// ends with.  Ctrl-Z, Ctrl-\, and terminal writes or mode changes from the
// background are ignored; SIGINT, SIGTERM and SIGHUP still end a wait that blocks
// the way out, but PendingSignal() keeps the reason it had.  Safe to call again.
void BeginExit();

}  // namespace zg
