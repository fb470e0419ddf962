/*
 * Writes the screen to a file as text when a key is taken. The logging keyboard asks another
 * keyboard for the key, then hands the screen to the log, which skips a screen whose version it
 * wrote last. A failed open or write throws DeviceFailure.
 */
#include "backends/headless/screen_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "backends/posix/file_modes.h"
#include "backends/posix/posix_io.h"
#include "devices/cp437.h"
#include "devices/device_failure.h"

namespace zg {

std::string ScreenSnapshot(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= Screen::ROWS; ++row) {
    text += ScreenTextToUtf8(screen.RowText(row));
    text += '\n';
  }
  text += SNAPSHOT_SEPARATOR;
  text += '\n';
  return text;
}

ScreenLog::ScreenLog(std::string path) : path_(std::move(path)) {
  fd_.Reset(OpenWatchingSignals(path_, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, NEW_FILE_MODE));
  if (!fd_.IsOpen()) {
    throw DeviceFailure(EXIT_DEVICE_FAILURE,
                        "cannot open screen log \"" + path_ + "\": " + ErrorText(errno));
  }
}

void ScreenLog::Snapshot(const Screen& screen) {
  // The flag lets the first screen through even if its version equals the initial 0 of
  // lastVersion_.
  if (anySnapshot_ && screen.Version() == lastVersion_) return;
  anySnapshot_ = true;
  lastVersion_ = screen.Version();
  if (int error = WriteAll(fd_.Get(), ScreenSnapshot(screen)); error != 0) {
    throw DeviceFailure(EXIT_DEVICE_FAILURE,
                        "cannot write to screen log \"" + path_ + "\": " + ErrorText(error));
  }
}

Key ScreenLoggingKeyboard::Poll() {
  Key key = keys_.Poll();
  if (!key.empty()) log_.Snapshot(screen_);
  return key;
}

Key ScreenLoggingKeyboard::Wait() {
  Key key = keys_.Wait();
  // Taken before the caller gets the key, so it shows the screen the key answered.
  log_.Snapshot(screen_);
  return key;
}

}  // namespace zg
