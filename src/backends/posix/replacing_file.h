#pragma once
// A file that is replaced only once it is written whole: the bytes go to a
// temporary file beside it, which takes the file's name when all is written, so
// a full disk or a stop leaves the old file (or none) and never half of the new.
// Where the file system allows, the temporary file has no name until then, so
// that not even a SIGKILL leaves it behind.
// A symbolic link stays a link: the file it names (made there when the link
// dangles) is the one replaced.  The new file keeps the old one's permissions
// and, where the user may set them, its owner and group.  A path that names no
// regular file (/dev/stdout, a FIFO, a terminal) cannot be replaced and is
// written directly.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "backends/posix/unique_fd.h"
#include "devices/device_failure.h"

namespace zg {

// The failure of a replacement: the message names the file and the step, and
// the reason alone (the system's text) is kept for a caller that words its own.
class ReplaceFailure : public DeviceFailure {
 public:
  ReplaceFailure(const std::string& message, std::string reason)
      : DeviceFailure(EXIT_DEVICE_FAILURE, message), reason_(std::move(reason)) {}
  const std::string& Reason() const { return reason_; }

 private:
  std::string reason_;
};

class ReplacingFile {
 public:
  // Creates the temporary file in the folder of the file the path names; a path
  // that names no regular file (a FIFO, a device) is written directly, and a
  // FIFO that no program reads yet calls beforeWaiting first, as its open waits
  // for a reader.  Throws ReplaceFailure, or DeviceFailure for a signal.
  explicit ReplacingFile(std::string path, const std::function<void()>& beforeWaiting = {});
  // Without Commit the temporary file is removed and path is left alone.
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Throws ReplaceFailure, or DeviceFailure for a signal.
  void Write(std::string_view bytes);
  // Flushes the bytes to the disk and renames the temporary file to path.
  // Throws ReplaceFailure; the temporary file is removed then.
  void Commit();
  // Commit, keeping the file open for reading and writing at its new name.
  UniqueFd CommitKeepingOpen();
  const std::string& Path() const { return path_; }

 private:
  [[noreturn]] void Fail(std::string_view what, int error);
  void NameTheUnnamed();

  std::string path_;
  std::string target_;     // the file that is replaced: path with its links followed
  std::string temporary_;  // the named temporary file, if any
  bool unnamed_ = false;   // the temporary file has no name until it is whole
  UniqueFd fd_;
};

}  // namespace zg
