/*
 * Serves tests a first-in, first-out queue of keys.
 */
#include "support/scripted_keyboard.h"

#include "devices/device_failure.h"

namespace zg {

ScriptedKeyboard::ScriptedKeyboard(std::string_view keys) { Type(keys); }

void ScriptedKeyboard::Type(std::string_view keys) {
  for (char ch : keys) keys_.push_back(Key(1, ch));
}

void ScriptedKeyboard::Push(Key key) { keys_.push_back(std::move(key)); }

Key ScriptedKeyboard::Poll() {
  if (keys_.empty()) return Key();
  Key key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

Key ScriptedKeyboard::Wait() {
  // Poll() answers an empty queue with a blank Key(), so the check comes first and running out
  // ends in an exception.
  if (keys_.empty()) throw DeviceFailure(EXIT_KEYBOARD_ENDED, "keyboard input ended");
  return Poll();
}

}  // namespace zg
