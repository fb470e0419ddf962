#pragma once
// A clock that records what it was asked to do instead of doing it.
#include <string>
#include <vector>

#include "devices/clock.h"

namespace zg {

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
