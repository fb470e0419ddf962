#pragma once
// The one line a batch keeps up to date on a terminal: "printing 5130 of 20000
// (26 %, 1040/s, 14 s left): JANE DOE".  It is there only when standard error is a terminal and the
// batch has more than one row, and it is taken away before anything else is written there.
#include <chrono>
#include <string>
#include <string_view>

namespace zg {

// The line's text for the row about to be produced, when the rows before it took
// elapsed; the rate and the time left once any time has passed.
std::string ProgressText(int row, int rows, std::chrono::duration<double> elapsed,
                         std::string_view name);

class BatchProgress {
 public:
  explicit BatchProgress(int rows);
  ~BatchProgress() { Clear(); }
  BatchProgress(const BatchProgress&) = delete;
  BatchProgress& operator=(const BatchProgress&) = delete;

  // Whether the line is shown at all, and so the summary after it.
  bool Shown() const { return shown_; }
  // The row (counted from 1) that is about to be produced.  The line is redrawn at
  // most a few times a second, so that a fast batch spends no time on it.
  void Starting(int row, std::string_view name);
  // Takes the line away.
  void Clear();

 private:
  using SteadyClock = std::chrono::steady_clock;
  bool shown_;
  int rows_;
  bool onTerminal_ = false;
  SteadyClock::time_point started_{};  // when the first row started
  SteadyClock::time_point lastDrawn_{};
};

}  // namespace zg
