#pragma once
// The built zenithgram run as a user runs it, for tests that must reach it from
// outside: keys typed into its standard input as a key script ("--keys -"),
// signals sent at a chosen moment, its exit status and standard error read back.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace zg::testing {

class RunningProgram {
 public:
  // Starts the program (ZENITHGRAM_BINARY) with the arguments, its keys read from
  // standard input (unless a form without the dialogue is run), and with the
  // extra environment entries ("NAME=value").
  RunningProgram(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment = {}, bool withDialogue = true);
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  void Type(const std::string& keys) const;
  void Signal(int number) const;
  // The exit status (128 + N when a signal N killed it), or nothing when it is
  // still running after the limit; standard error is read meanwhile.
  std::optional<int> WaitForExit(std::chrono::milliseconds limit);
  const std::string& Errors() const { return errors_; }

 private:
  void ReadErrors(int timeoutMs);

  pid_t pid_ = -1;
  int keysFd_ = -1;
  int errorsFd_ = -1;
  std::string errors_;
};

}  // namespace zg::testing
