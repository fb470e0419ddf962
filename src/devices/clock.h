#pragma once
// Tones and pauses go through the clock, so that tests run without real waiting.
#include <chrono>
#include <string>
#include <vector>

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

// Records what it was asked to do instead of doing it.
class FakeClock : public Clock {
 public:
  void Beep() override { events_.push_back("beep"); }
  void Pause(std::chrono::milliseconds length) override {
    events_.push_back("pause " + std::to_string(length.count()));
  }
  const std::vector<std::string>& Events() const { return events_; }
  int Beeps() const;
  void Forget() { events_.clear(); }

 private:
  std::vector<std::string> events_;
};

}  // namespace zg
