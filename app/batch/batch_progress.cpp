#include "batch/batch_progress.h"

#include <unistd.h>

#include <string>

#include "backends/posix/posix_io.h"

namespace zg {
namespace {

constexpr std::chrono::milliseconds REDRAW_INTERVAL{100};
// Back to the start of the line, and the line cleared from there.
constexpr std::string_view CLEAR_LINE = "\r\x1b[K";

void ToTerminal(std::string_view text) {
  // The line is a courtesy: a terminal that cannot take it does not stop the batch.
  [[maybe_unused]] int error = WriteAll(STDERR_FILENO, text);
}

}  // namespace

BatchProgress::BatchProgress(int rows)
    : shown_(rows > 1 && isatty(STDERR_FILENO) == 1), rows_(rows) {}

void BatchProgress::Starting(int row, std::string_view name) {
  if (!shown_) return;
  const SteadyClock::time_point now = SteadyClock::now();
  if (onTerminal_ && now - lastDrawn_ < REDRAW_INTERVAL) return;
  lastDrawn_ = now;
  onTerminal_ = true;
  ToTerminal(std::string(CLEAR_LINE) + "printing " + std::to_string(row) + " of " +
             std::to_string(rows_) + ": " + std::string(name));
}

void BatchProgress::Clear() {
  if (!onTerminal_) return;
  onTerminal_ = false;
  ToTerminal(CLEAR_LINE);
}

}  // namespace zg
