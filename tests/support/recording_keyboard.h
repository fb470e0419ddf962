#pragma once
// Passes keys on from a script and keeps a copy of the screen as it was when each
// key was taken.
#include <vector>

#include "devices/keyboard.h"
#include "devices/screen.h"
#include "support/scripted_keyboard.h"

namespace zg {

class RecordingKeyboard : public Keyboard {
 public:
  RecordingKeyboard(ScriptedKeyboard& script, const Screen& screen)
      : script_(script), screen_(screen) {}
  Key Poll() override { return script_.Poll(); }
  Key Wait() override {
    Key key = script_.Wait();
    seen.push_back({key, screen_});
    return key;
  }
  struct Seen {
    Key key;
    Screen screen;
  };
  std::vector<Seen> seen;

 private:
  ScriptedKeyboard& script_;
  const Screen& screen_;
};

}  // namespace zg
