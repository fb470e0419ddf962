#pragma once
// A private CUPS scheduler for tests: its own configuration and spool in a
// temporary folder, listening only on a local socket there, with queues whose
// device is a file so that a job's text can be read back.  It is stopped when the
// value goes, and also when the test program dies, so no scheduler is left behind.
#include <sys/types.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace zg::testing {

class CupsTestServer {
 public:
  // Whether a scheduler is installed on this machine at all.
  static bool Installed();

  // Starts the scheduler and waits until it answers; throws std::runtime_error
  // with the reason and the scheduler's log when it does not.
  CupsTestServer();
  ~CupsTestServer();
  CupsTestServer(const CupsTestServer&) = delete;
  CupsTestServer& operator=(const CupsTestServer&) = delete;

  // The socket, as CUPS_SERVER or a server name takes it.
  const std::string& Socket() const { return socket_; }
  std::string Path(const std::string& name) const { return folder_.Path(name); }

  // Adds an enabled queue that prints plain text unchanged into OutputOf(queue).
  void AddTextQueue(const std::string& queue) const;
  std::string OutputOf(const std::string& queue) const { return Path(queue + ".out"); }
  // Runs a CUPS client program (lpadmin, lpstat, cupsreject ...), found by its
  // path and not on PATH, against this server and returns its standard output;
  // throws when it fails.
  std::string Client(const std::vector<std::string>& arguments) const;
  // Waits until the queue has no unfinished job; false when that takes too long.
  bool WaitUntilIdle(const std::string& queue, std::chrono::seconds limit) const;
  // The number of jobs of the queue that have finished.
  int CompletedJobs(const std::string& queue) const;
  // The titles of the jobs the server has printed, oldest first.
  std::vector<std::string> JobTitles() const;
  // The options of the jobs the server has printed (as "name=value ..."), oldest first.
  std::vector<std::string> JobOptions() const;
  // Stops the scheduler with SIGSTOP, as a server that hangs: connections are
  // still accepted by the system, but nothing answers.  Thaw() lets it go on.
  void Freeze() const;
  void Thaw() const;

 private:
  void WriteConfiguration() const;
  void WaitUntilAnswering();
  void Stop();
  std::string Log() const;
  // The values of one argument of the job filters the scheduler started.
  std::vector<std::string> FilterArguments(const char* argument) const;

  TemporaryFolder folder_;
  std::string socket_;
  pid_t pid_ = -1;
};

// A scheduler for a whole test suite (starting one is the slow part): nothing
// when cupsd is not installed or does not start, with the reason in failure.
std::unique_ptr<CupsTestServer> StartCupsTestServer(std::string& failure);

}  // namespace zg::testing
