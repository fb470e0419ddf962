#include "batch/batch_progress.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "backends/posix/posix_io.h"

namespace zg {
namespace {

constexpr std::chrono::milliseconds REDRAW_INTERVAL{100};
// Back to the start of the line, and the line cleared from there.
constexpr std::string_view CLEAR_LINE = "\r\x1b[K";

constexpr int SECONDS_PER_MINUTE = 60;
constexpr int SECONDS_PER_HOUR = 3600;
// Below this rate a tenth of a row per second still says something.
constexpr double WHOLE_RATE = 10;

// "14 s", "3 min 20 s", "2 h 5 min".
std::string DurationText(double seconds) {
  const long long whole = std::llround(seconds);
  if (whole < SECONDS_PER_MINUTE) return std::to_string(whole) + " s";
  if (whole < SECONDS_PER_HOUR) {
    return std::to_string(whole / SECONDS_PER_MINUTE) + " min " +
           std::to_string(whole % SECONDS_PER_MINUTE) + " s";
  }
  return std::to_string(whole / SECONDS_PER_HOUR) + " h " +
         std::to_string(whole % SECONDS_PER_HOUR / SECONDS_PER_MINUTE) + " min";
}

std::string RateText(double perSecond) {
  if (perSecond >= WHOLE_RATE) return std::to_string(std::llround(perSecond)) + "/s";
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%.1f/s", perSecond);
  return text.data();
}

void ToTerminal(std::string_view text) {
  // The line is a courtesy: a terminal that cannot take it does not stop the batch.
  [[maybe_unused]] int error = WriteAll(STDERR_FILENO, text);
}

}  // namespace

std::string ProgressText(int row, int rows, std::chrono::duration<double> elapsed,
                         std::string_view name) {
  const int done = row - 1;
  constexpr int PERCENT = 100;
  std::string figures = std::to_string(std::llround(PERCENT * double(done) / rows)) + " %";
  if (done > 0 && elapsed.count() > 0) {
    const double rate = done / elapsed.count();
    figures += ", " + RateText(rate) + ", " + DurationText((rows - done) / rate) + " left";
  }
  return "printing " + std::to_string(row) + " of " + std::to_string(rows) + " (" + figures +
         "): " + std::string(name);
}

BatchProgress::BatchProgress(int rows)
    : shown_(rows > 1 && isatty(STDERR_FILENO) == 1), rows_(rows) {}

void BatchProgress::Starting(int row, std::string_view name) {
  if (!shown_) return;
  const SteadyClock::time_point now = SteadyClock::now();
  if (row == 1) started_ = now;
  if (onTerminal_ && now - lastDrawn_ < REDRAW_INTERVAL) return;
  lastDrawn_ = now;
  onTerminal_ = true;
  std::string text = ProgressText(row, rows_, now - started_, name);
  // A line that wrapped could not be taken back by returning to its start.
  if (const int columns = TerminalColumns(STDERR_FILENO); columns > 1) {
    text.resize(std::min(text.size(), static_cast<std::size_t>(columns - 1)));
  }
  ToTerminal(std::string(CLEAR_LINE) + text);
}

void BatchProgress::Clear() {
  if (!onTerminal_) return;
  onTerminal_ = false;
  ToTerminal(CLEAR_LINE);
}

}  // namespace zg
