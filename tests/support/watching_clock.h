#pragma once
// A clock that also notes what a row (11, the year's error) showed during each
// pause of a second or more, so that a test sees the message that stood there
// while the program waited.
#include <chrono>
#include <string>
#include <vector>

#include "devices/screen.h"
#include "support/fake_clock.h"

namespace zg {

class WatchingClock : public FakeClock {
 public:
  explicit WatchingClock(const Screen& screen, int row = 11) : screen_(screen), row_(row) {}
  void Pause(std::chrono::milliseconds length) override {
    FakeClock::Pause(length);
    if (length >= std::chrono::seconds(1)) seenDuringPause_.push_back(screen_.RowText(row_));
  }
  std::vector<std::string> seenDuringPause_;

 private:
  const Screen& screen_;
  int row_;
};

}  // namespace zg
