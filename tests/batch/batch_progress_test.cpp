// The progress line: the row, the share done, the rate and the time left.
#include "batch/batch_progress.h"

#include <gtest/gtest.h>

namespace zg {
namespace {

TEST(BatchProgressTest, TheLineShowsTheShareTheRateAndTheTimeLeft) {
  using Seconds = std::chrono::duration<double>;
  struct Case {
    int row, rows;
    double elapsed;
    std::string line;
  };
  const std::vector<Case> cases = {
      {5130, 20000, 4.932, "printing 5130 of 20000 (26 %, 1040/s, 14 s left): JANE DOE"},
      // Nothing done yet, or no time measured: no rate to go by.
      {1, 500, 0, "printing 1 of 500 (0 %): JANE DOE"},
      {2, 500, 0, "printing 2 of 500 (0 %): JANE DOE"},
      // A slow printer: tenths of a row per second, minutes and hours left.
      {11, 500, 20, "printing 11 of 500 (2 %, 0.5/s, 16 min 20 s left): JANE DOE"},
      {3, 20000, 4, "printing 3 of 20000 (0 %, 0.5/s, 11 h 6 min left): JANE DOE"},
      {500, 500, 49.9, "printing 500 of 500 (100 %, 10/s, 0 s left): JANE DOE"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProgressText(c.row, c.rows, Seconds(c.elapsed), "JANE DOE"), c.line);
  }
}

}  // namespace
}  // namespace zg
