/*
 * Counts the recorded events that are exactly "beep"; pauses are left out.
 */
#include "support/fake_clock.h"

#include <algorithm>

namespace zg {

int FakeClock::Beeps() const {
  return static_cast<int>(std::count(events_.begin(), events_.end(), "beep"));
}

}  // namespace zg
