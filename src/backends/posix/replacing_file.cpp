#include "backends/posix/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "backends/posix/file_modes.h"
#include "backends/posix/posix_io.h"
#include "devices/device_failure.h"

namespace zg {
namespace {

// mkostemp replaces the six X with a name of its own.
constexpr std::string_view TEMPORARY_SUFFIX = ".XXXXXX";

// "out.csv" becomes "./.out.csv.XXXXXX": hidden, in the same folder, so that the
// rename stays on one file system.
std::string TemporaryPattern(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "./" : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return folder + "." + name + std::string(TEMPORARY_SUFFIX);
}

// The new file keeps the permissions of the one it replaces; a first one gets
// those of any new document.
mode_t ModeFor(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) return status.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
  const mode_t mask = umask(0);
  umask(mask);
  return NEW_FILE_MODE & ~mask;
}

}  // namespace

ReplacingFile::ReplacingFile(std::string path) : path_(std::move(path)) {
  std::string pattern = TemporaryPattern(path_);
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  fd_ = mkostemp(name.data(), O_CLOEXEC);
  if (fd_ < 0) Fail("cannot create the output file", errno);
  temporary_ = name.data();
  if (fchmod(fd_, ModeFor(path_)) != 0) Fail("cannot create the output file", errno);
}

ReplacingFile::~ReplacingFile() {
  if (fd_ >= 0) close(fd_);
  if (!temporary_.empty()) unlink(temporary_.c_str());
}

void ReplacingFile::Fail(std::string_view what, int error) {
  throw DeviceFailure(EXIT_DEVICE_FAILURE,
                      std::string(what) + " \"" + path_ + "\": " + ErrorText(error));
}

void ReplacingFile::Write(std::string_view bytes) {
  if (int error = WriteAll(fd_, bytes); error != 0) Fail("cannot write the output file", error);
}

void ReplacingFile::Commit() {
  if (fsync(fd_) != 0) Fail("cannot write the output file", errno);
  const int closed = close(fd_);
  fd_ = -1;
  if (closed != 0) Fail("cannot write the output file", errno);
  if (rename(temporary_.c_str(), path_.c_str()) != 0) Fail("cannot replace the output file", errno);
  temporary_.clear();
}

}  // namespace zg
