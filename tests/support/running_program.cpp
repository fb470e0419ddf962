/*
 * Runs the program under test as a child, with a pipe to its standard input for typed keys and
 * another from its standard error. The constructor forks and executes it, Type and Signal act on
 * it, and WaitForExit collects its errors until it ends. The process id and both descriptors are
 * the shared state, with -1 meaning reaped or closed, which the destructor relies on to clean up
 * only what is left.
 */
#include "support/running_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "devices/device_failure.h"
#include "support/run_tool.h"

// POSIX leaves declaring it to the program; glibc declares it only under _GNU_SOURCE.
extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace zg::testing {
namespace {

// Also the longest that one turn of WaitForExit sleeps before it looks at the child again.
constexpr int POLL_MS = 20;

// The variable's name: the text before '='.
std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// The program's environment: this one's, with the given entries in place of
// inherited ones of the same names (getenv takes the first of a name).
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& overrides) {
  std::vector<std::string> names;
  names.reserve(overrides.size());
  for (const std::string& entry : overrides) names.push_back(NameOf(entry));
  std::vector<std::string> envp;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    // Inherited entries of an overridden name are left out: with the override LANG=C, an inherited
    // LANG=de_DE does not get through.
    if (std::find(names.begin(), names.end(), NameOf(*entry)) == names.end())
      envp.emplace_back(*entry);
  }
  envp.insert(envp.end(), overrides.begin(), overrides.end());
  return envp;
}

}  // namespace

RunningProgram::RunningProgram(const std::vector<std::string>& arguments,
                               const std::vector<std::string>& environment, bool withDialogue) {
  const char* binary = std::getenv("ZENITHGRAM_BINARY");
  if (binary == nullptr) throw std::runtime_error("ZENITHGRAM_BINARY is not set");
  std::vector<std::string> argv = {binary};
  // These come before the caller's arguments, right after the program's path.
  if (withDialogue) argv.insert(argv.end(), {"--keys", "-"});
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  const std::vector<std::string> envp = EnvironmentWith(environment);
  // Built before the fork: the child only calls what is safe after one.
  std::vector<char*> childArguments = ArgumentVector(argv);
  std::vector<char*> childEnvironment = ArgumentVector(envp);
  int keys[2];
  int errors[2];
  // Close-on-exec keeps the child from holding spare pipe ends, such as the write end of its own
  // input, which would hide the end of the keys from it.
  if (pipe2(keys, O_CLOEXEC) != 0 || pipe2(errors, O_CLOEXEC) != 0)
    throw std::runtime_error("cannot make pipes");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot start the program");
  if (pid_ == 0) {
    // The copies dup2 makes are not close-on-exec, so these two survive execve.
    dup2(keys[0], STDIN_FILENO);
    dup2(errors[1], STDERR_FILENO);
    execve(argv[0].c_str(), childArguments.data(), childEnvironment.data());
    _exit(127);
  }
  // The child's ends must be closed here: with errors[1] still open, the error pipe would never
  // end and the draining in WaitForExit would not finish.
  close(keys[0]);
  close(errors[1]);
  keysFd_ = keys[1];
  errorsFd_ = errors[0];
}

RunningProgram::~RunningProgram() {
  // A zero limit checks once without sleeping, so a program that has already ended is reaped
  // rather than killed.
  if (pid_ > 0 && !WaitForExit(std::chrono::milliseconds(0))) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (keysFd_ >= 0) close(keysFd_);
  if (errorsFd_ >= 0) close(errorsFd_);
}

void RunningProgram::Type(const std::string& keys) const {
  // A partial write counts as a failure too.
  if (write(keysFd_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
    throw std::runtime_error("cannot type the keys");
}

void RunningProgram::Signal(int number) const { kill(pid_, number); }

void RunningProgram::ReadErrors(int timeoutMs) {
  pollfd ready = {errorsFd_, POLLIN, 0};
  // Without standard error left to read this only waits.
  if (poll(&ready, errorsFd_ >= 0 ? 1 : 0, timeoutMs) <= 0) return;
  char buffer[4096];
  ssize_t count = read(errorsFd_, buffer, sizeof buffer);
  // Zero means that the last writer has closed standard error; a read error is treated the same
  // way, and -1 records that nothing more will come.
  if (count > 0) {
    errors_.append(buffer, static_cast<std::size_t>(count));
  } else {
    close(errorsFd_);
    errorsFd_ = -1;
  }
}

std::optional<int> RunningProgram::WaitForExit(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int status = 0;
    if (pid_ > 0 && waitpid(pid_, &status, WNOHANG) == pid_) {
      // Forgets the reaped id, so the destructor signals nobody; a later call returns nullopt. The
      // errors still in the pipe are then read to their end.
      pid_ = -1;
      while (errorsFd_ >= 0) ReadErrors(POLL_MS);
      // A death by signal becomes the base plus the signal's number, which keeps it apart from a
      // plain exit status.
      return WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_SIGNAL_BASE + WTERMSIG(status);
    }
    if (pid_ <= 0 || std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    // Serves as the sleep between checks and keeps the pipe from filling up, which would block a
    // program that writes many errors.
    ReadErrors(POLL_MS);
  }
}

}  // namespace zg::testing
