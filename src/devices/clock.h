#pragma once
// Tones and pauses go through the clock, so that tests run without real waiting.
#include <chrono>

namespace zg {

class Clock {
 public:
  // The pause after each tone of a series, so that the tones are heard apart.
  static constexpr std::chrono::milliseconds PAUSE_AFTER_BEEP{150};

  virtual ~Clock() = default;
  virtual void Beep() = 0;
  virtual void Pause(std::chrono::milliseconds length) = 0;

  void BeepTimes(int count);
  void WaitSeconds(int seconds);
};

// A clock for a run that nobody watches: a tone is not heard and a pause
// shows nothing, so neither takes any time.
class SilentClock : public Clock {
 public:
  void Beep() override {}
  void Pause(std::chrono::milliseconds /*length*/) override {}
};

}  // namespace zg
