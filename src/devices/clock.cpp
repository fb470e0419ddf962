#include "devices/clock.h"

#include <algorithm>

namespace zg {

void Clock::BeepTimes(int count) {
  for (int i = 0; i < count; ++i) {
    Beep();
    Pause(PAUSE_AFTER_BEEP);
  }
}

void Clock::WaitSeconds(int seconds) { Pause(std::chrono::seconds(seconds)); }

int FakeClock::Beeps() const {
  return static_cast<int>(std::count(events_.begin(), events_.end(), "beep"));
}

}  // namespace zg
