#pragma once
// Keys given in advance.  Waiting on an empty queue ends the program as a key
// script that runs out does.
#include <deque>
#include <string_view>

#include "devices/keyboard.h"

namespace zg {

class ScriptedKeyboard : public Keyboard {
 public:
  ScriptedKeyboard() = default;
  // Every byte of the text is one key (13 is Enter, 8 Backspace).
  explicit ScriptedKeyboard(std::string_view keys);
  void Type(std::string_view keys);
  void Push(Key key);
  Key Poll() override;
  Key Wait() override;
  std::size_t Pending() const { return keys_.size(); }

 private:
  std::deque<Key> keys_;
};

}  // namespace zg
