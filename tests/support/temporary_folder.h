#pragma once
// A fresh folder for one test's files, removed with everything in it afterwards.
#include <filesystem>
#include <string>

namespace zg {

class TemporaryFolder {
 public:
  // Under the system's folder for temporary files.
  TemporaryFolder();
  // Under the given folder, e.g. a short one when a socket's path must stay short.
  explicit TemporaryFolder(const std::filesystem::path& parent);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  std::string Path(const std::string& name) const { return (path_ / name).string(); }
  std::string Root() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace zg
