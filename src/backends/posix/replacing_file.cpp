#include "backends/posix/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "backends/posix/file_modes.h"
#include "backends/posix/posix_io.h"
#include "devices/device_failure.h"

namespace zg {
namespace {

// mkostemp replaces the six X with a name of its own.
constexpr std::string_view TEMPORARY_SUFFIX = ".XXXXXX";
constexpr std::string_view CANNOT_CREATE = "cannot create the output file";
constexpr std::string_view CANNOT_WRITE = "cannot write the output file";

// "out.csv" becomes "./.out.csv.XXXXXX": hidden, in the same folder, so that the
// rename stays on one file system.
std::string TemporaryPattern(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "./" : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return folder + "." + name + std::string(TEMPORARY_SUFFIX);
}

// The file behind a symbolic link is the one replaced; a path to nothing yet
// stays as it is.
std::string FollowedLinks(const std::string& path) {
  std::vector<char> resolved(PATH_MAX);
  if (realpath(path.c_str(), resolved.data()) == nullptr) return path;
  return resolved.data();
}

// The new file keeps the permissions of the one it replaces; a first one gets
// those of any new document.
mode_t ModeFor(const struct stat* existing) {
  if (existing != nullptr) return existing->st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
  const mode_t mask = umask(0);
  umask(mask);
  return NEW_FILE_MODE & ~mask;
}

}  // namespace

ReplacingFile::ReplacingFile(std::string path)
    : path_(std::move(path)), target_(FollowedLinks(path_)) {
  struct stat status {};
  const bool exists = stat(target_.c_str(), &status) == 0;
  if (exists && !S_ISREG(status.st_mode)) {
    fd_.Reset(open(target_.c_str(), O_WRONLY | O_CLOEXEC));
    if (!fd_.IsOpen()) Fail(CANNOT_WRITE, errno);
    return;
  }
  std::string pattern = TemporaryPattern(target_);
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  fd_.Reset(mkostemp(name.data(), O_CLOEXEC));
  if (!fd_.IsOpen()) Fail(CANNOT_CREATE, errno);
  if (fchmod(fd_.Get(), ModeFor(exists ? &status : nullptr)) != 0) {
    const int error = errno;
    unlink(name.data());
    Fail(CANNOT_CREATE, error);
  }
  temporary_ = name.data();
}

ReplacingFile::~ReplacingFile() {
  fd_.Reset();
  if (!temporary_.empty()) unlink(temporary_.c_str());
}

void ReplacingFile::Fail(std::string_view what, int error) {
  throw DeviceFailure(EXIT_DEVICE_FAILURE,
                      std::string(what) + " \"" + path_ + "\": " + ErrorText(error));
}

void ReplacingFile::Write(std::string_view bytes) {
  if (int error = WriteAll(fd_.Get(), bytes); error != 0) Fail(CANNOT_WRITE, error);
}

void ReplacingFile::Commit() {
  if (temporary_.empty()) {
    fd_.Reset();
    return;
  }
  if (fsync(fd_.Get()) != 0) Fail(CANNOT_WRITE, errno);
  if (close(fd_.Release()) != 0) Fail(CANNOT_WRITE, errno);
  if (rename(temporary_.c_str(), target_.c_str()) != 0) {
    Fail("cannot replace the output file", errno);
  }
  temporary_.clear();
}

}  // namespace zg
