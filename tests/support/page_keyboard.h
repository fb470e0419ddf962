#pragma once
// A keyboard that keeps a copy of the screen each time a key is waited for and
// answers with the space bar: the pages of a paged display, as the user saw them.
#include <vector>

#include "devices/keyboard.h"
#include "devices/screen.h"

namespace zg::testing {

class PageKeyboard : public Keyboard {
 public:
  explicit PageKeyboard(const Screen& screen) : screen_(screen) {}
  Key Poll() override { return Wait(); }
  Key Wait() override {
    pages_.push_back(screen_);
    return " ";
  }
  const std::vector<Screen>& Pages() const { return pages_; }

 private:
  const Screen& screen_;
  std::vector<Screen> pages_;
};

}  // namespace zg::testing
