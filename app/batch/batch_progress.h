#pragma once
// The one line a batch keeps up to date on a terminal: "printing 37 of 500: JANE
// DOE".  It is there only when standard error is a terminal and the batch has more
// than one row, and it is taken away before anything else is written there.
#include <chrono>
#include <string_view>

namespace zg {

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
  SteadyClock::time_point lastDrawn_{};
};

}  // namespace zg
