#pragma once
// `--screen-log FILE`: a record of what the screen showed each time a key was
// taken, for headless runs and for looking back at a session.
#include <cstdint>
#include <string>

#include "backends/posix/unique_fd.h"
#include "devices/keyboard.h"
#include "devices/screen.h"

namespace zg {

// The line after each snapshot.
inline constexpr std::string_view SNAPSHOT_SEPARATOR =
    "--------------------------------------------------------------------------------";

// The screen as 25 lines of 80 characters in UTF-8, each ended by a newline,
// followed by the separator line.
std::string ScreenSnapshot(const Screen& screen);

class ScreenLog {
 public:
  // Starts the file afresh; throws DeviceFailure when it cannot be written.
  explicit ScreenLog(std::string path);
  ScreenLog(const ScreenLog&) = delete;
  ScreenLog& operator=(const ScreenLog&) = delete;

  // Appends the screen unless it has not changed since the last snapshot.
  void Snapshot(const Screen& screen);

 private:
  std::string path_;
  UniqueFd fd_;
  bool anySnapshot_ = false;
  std::uint64_t lastVersion_ = 0;
};

// Passes keys on and takes a snapshot each time one is taken.
class ScreenLoggingKeyboard : public Keyboard {
 public:
  ScreenLoggingKeyboard(Keyboard& keys, const Screen& screen, ScreenLog& log)
      : keys_(keys), screen_(screen), log_(log) {}
  Key Poll() override;
  Key Wait() override;

 private:
  Keyboard& keys_;
  const Screen& screen_;
  ScreenLog& log_;
};

}  // namespace zg
