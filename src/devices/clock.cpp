/*
 * Builds tone series and waits from the virtual Beep() and Pause().
 */
#include "devices/clock.h"

namespace zg {

void Clock::BeepTimes(int count) {
  for (int i = 0; i < count; ++i) {
    Beep();
    // Also after the last tone.
    Pause(PAUSE_AFTER_BEEP);
  }
}

void Clock::WaitSeconds(int seconds) { Pause(std::chrono::seconds(seconds)); }

}  // namespace zg
