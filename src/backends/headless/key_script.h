#pragma once
// `--keys FILE`: the keystrokes come from a file (or standard input) instead of
// the terminal, decoded as terminal input is.  When the script runs out while the
// program waits for a key, the program ends: "keyboard input ended".
#include <string>

#include "backends/posix/unique_fd.h"
#include "backends/terminal/key_decoder.h"
#include "devices/keyboard.h"

namespace zg {

// The name that stands for standard input.
inline constexpr const char* STANDARD_INPUT_NAME = "-";

class KeyScriptKeyboard : public Keyboard {
 public:
  // Throws DeviceFailure when the file cannot be opened or is a folder.
  explicit KeyScriptKeyboard(const std::string& path);
  ~KeyScriptKeyboard() override = default;
  KeyScriptKeyboard(const KeyScriptKeyboard&) = delete;
  KeyScriptKeyboard& operator=(const KeyScriptKeyboard&) = delete;

  Key Poll() override;
  // Throws DeviceFailure (EXIT_KEYBOARD_ENDED) at the end of the script.
  Key Wait() override;

 private:
  void RefuseFolder();
  // Reads what is there, blocking until something is when asked to wait.
  void ReadMore(bool wait);

  std::string path_;
  UniqueFd owned_;  // the script's file; nothing for standard input
  int fd_ = -1;     // what is read: the file, or standard input
  bool ended_ = false;
  KeyDecoder decoder_;
};

}  // namespace zg
