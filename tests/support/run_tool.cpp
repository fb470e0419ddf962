/*
 * Starts a program with its standard output on a pipe, collects that output to the end and then
 * reaps the child for its exit status. The argument vector built here only points into the
 * caller's strings.
 */
#include "support/run_tool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves declaring it to the program; glibc declares it only under _GNU_SOURCE.
extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace zg::testing {
namespace {

constexpr mode_t LOG_MODE = 0644;  // rw-r--r--

}  // namespace

std::vector<char*> ArgumentVector(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  return argv;
}

ToolResult RunTool(const std::vector<std::string>& arguments, const std::string& errorLog) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  // The child already has the write end as its standard output, so the pipe's own descriptors can
  // go.
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  if (!errorLog.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, LOG_MODE);
  }
  std::vector<char*> argv = ArgumentVector(arguments);
  pid_t pid = 0;
  int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this process held a write end, the read loop would never see the end of the output.
  close(pipeEnds[1]);
  ToolResult result;
  char buffer[4096];
  // Reading comes before waiting: a child with more output than the pipe holds would block and
  // never exit.
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    result.output.append(buffer, n);
  close(pipeEnds[0]);
  // No child exists to wait for, and the status stays -1.
  if (spawned != 0) return result;
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  return result;
}

}  // namespace zg::testing
