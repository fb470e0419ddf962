#pragma once
// A clock that also notes what row 11 showed during each pause of a second or more,
// so that a test sees the message that stood there while the program waited.
#include <chrono>
#include <string>
#include <vector>

#include "devices/screen.h"
#include "support/fake_clock.h"

namespace zg {

class WatchingClock : public FakeClock {
 public:
  explicit WatchingClock(const Screen& screen) : screen_(screen) {}
  void Pause(std::chrono::milliseconds length) override {
    FakeClock::Pause(length);
    if (length >= std::chrono::seconds(1)) seenDuringPause_.push_back(screen_.RowText(11));
  }
  std::vector<std::string> seenDuringPause_;

 private:
  const Screen& screen_;
};

}  // namespace zg
