#pragma once
// A file that is replaced only once it is written whole: the bytes go to a
// temporary file beside it, which takes the file's name when all is written, so
// a full disk or a stop leaves the old file (or none) and never half of the new.
#include <string>
#include <string_view>

namespace zg {

class ReplacingFile {
 public:
  // Creates the temporary file in the folder of path.  Throws DeviceFailure.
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
  std::string temporary_;
  int fd_ = -1;
};

}  // namespace zg
