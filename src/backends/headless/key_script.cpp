#include "backends/headless/key_script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "backends/posix/posix_io.h"
#include "devices/device_failure.h"

namespace zg {
namespace {

constexpr std::size_t READ_CHUNK = 4096;
constexpr std::chrono::milliseconds NO_WAITING{0};
constexpr std::chrono::milliseconds WAIT_FOR_EVER{-1};

}  // namespace

KeyScriptKeyboard::KeyScriptKeyboard(const std::string& path) : path_(path) {
  if (path_ == STANDARD_INPUT_NAME) {
    fd_ = STDIN_FILENO;
  } else {
    owned_.Reset(OpenWatchingSignals(path_, O_RDONLY | O_CLOEXEC));
    if (!owned_.IsOpen()) {
      throw DeviceFailure(EXIT_DEVICE_FAILURE,
                          "cannot open key script \"" + path_ + "\": " + ErrorText(errno));
    }
    fd_ = owned_.Get();
  }
  RefuseFolder();
}

// A folder opens like a file, but its first read fails: that is a script that
// cannot be used, not keyboard input that ended.
void KeyScriptKeyboard::RefuseFolder() {
  struct stat status {};
  if (fstat(fd_, &status) != 0 || !S_ISDIR(status.st_mode)) return;
  throw DeviceFailure(EXIT_DEVICE_FAILURE,
                      "cannot use key script \"" + path_ + "\": it is a folder, not a file");
}

void KeyScriptKeyboard::ReadMore(bool wait) {
  WaitResult ready = WaitForInput(fd_, wait ? WAIT_FOR_EVER : NO_WAITING);
  if (ready == WaitResult::TIMED_OUT) return;
  char buffer[READ_CHUNK];
  ssize_t count = read(fd_, buffer, sizeof buffer);
  if (count < 0 && errno == EINTR) return;
  if (count < 0) {
    throw DeviceFailure(EXIT_KEYBOARD_ENDED, "keyboard input ended: cannot read key script \"" +
                                                 path_ + "\": " + ErrorText(errno));
  }
  if (count == 0) {
    // The script's last bytes are all it will ever say: a trailing ESC is Escape.
    ended_ = true;
    decoder_.Flush();
    return;
  }
  decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(count)));
}

Key KeyScriptKeyboard::Poll() {
  if (auto key = decoder_.Next()) return *key;
  if (!ended_) ReadMore(false);
  return decoder_.Next().value_or(Key());
}

Key KeyScriptKeyboard::Wait() {
  for (;;) {
    if (auto key = decoder_.Next()) return *key;
    if (ended_) throw DeviceFailure(EXIT_KEYBOARD_ENDED, "keyboard input ended");
    ReadMore(true);
  }
}

}  // namespace zg
