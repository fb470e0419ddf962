#pragma once
// A file that is replaced only once it is written whole: the bytes go to a
// temporary file beside it, which takes the file's name when all is written, so
// a full disk or a stop leaves the old file (or none) and never half of the new.
// A path that names no regular file (/dev/stdout, a FIFO, a terminal) cannot be
// replaced and is written directly.
#include <string>
#include <string_view>

#include "backends/posix/unique_fd.h"

namespace zg {

class ReplacingFile {
 public:
  // Creates the temporary file in the folder of the file the path names (a
  // symbolic link is followed, so the link stays).  Throws DeviceFailure.
  explicit ReplacingFile(std::string path);
  // Without Commit the temporary file is removed and path is left alone.
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Throws DeviceFailure naming the file.
  void Write(std::string_view bytes);
  // Flushes the bytes to the disk and renames the temporary file to path.
  // Throws DeviceFailure; the temporary file is removed then.
  void Commit();
  const std::string& Path() const { return path_; }

 private:
  [[noreturn]] void Fail(std::string_view what, int error);

  std::string path_;
  std::string target_;     // the file that is replaced: path with its links followed
  std::string temporary_;  // empty when the path is written directly
  UniqueFd fd_;
};

}  // namespace zg
