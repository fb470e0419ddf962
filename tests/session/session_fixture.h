#pragma once
// In-memory devices for session tests, with helpers to read the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/devices.h"
#include "support/fake_clock.h"
#include "support/memory_printer_destination.h"
#include "support/scripted_keyboard.h"

namespace zg {

// A clock that also notes what row 11 showed during each pause of a second or
// more, so that a test sees the message that stood there while the program waited.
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

// Passes keys on from a script and keeps a copy of the screen as it was when
// each key was taken.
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

struct SessionFixture : ::testing::Test {
  Screen screen;
  ScriptedKeyboard keyboard;
  MemoryPrinterDestination paper;
  Printer printer{paper};
  WatchingClock clock{screen};
  Devices devices{screen, keyboard, printer, clock};

  // The text of a row from a column on, trailing blanks removed.
  std::string Text(int row, int column = 1) const {
    std::string text = screen.RowText(row).substr(column - 1);
    std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? "" : text.substr(0, end + 1);
  }
  int Fg(int row, int column) const { return screen.At(row, column).foreground; }
};

}  // namespace zg
