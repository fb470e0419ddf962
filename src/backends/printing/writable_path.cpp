/*
 * Predicts from the file's status and permissions whether an open for writing would fail, and
 * throws the reason. Links to nothing are ruled out first, because WriteProblem() follows links
 * and would take one for a new file.
 */
#include "backends/printing/writable_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "backends/posix/posix_io.h"
#include "devices/device_failure.h"

namespace zg {
namespace {

// The errno an open for writing would most likely fail with, or 0.
int WriteProblem(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return EISDIR;
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
  }
  if (errno != ENOENT) return errno;
  std::string folder = std::filesystem::path(path).parent_path().string();
  // A bare name such as "out.txt" has no parent part: the current folder counts.
  if (folder.empty()) folder = ".";
  if (stat(folder.c_str(), &status) != 0) return errno;
  if (!S_ISDIR(status.st_mode)) return ENOTDIR;
  return faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno;
}

}  // namespace

bool IsLinkToNothing(const std::string& path) {
  struct stat status {};
  // lstat() looks at the link itself, stat() at its target; other failures, such as a loop of
  // links, are left to WriteProblem().
  return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode) &&
         stat(path.c_str(), &status) != 0 && errno == ENOENT;
}

void CheckWritablePath(const std::string& path) {
  if (IsLinkToNothing(path)) {
    throw DeviceFailure(EXIT_DEVICE_FAILURE, "cannot open printer destination \"" + path +
                                                 "\": " + std::string(LINK_TO_NOTHING));
  }
  if (int error = WriteProblem(path); error != 0) {
    throw DeviceFailure(EXIT_DEVICE_FAILURE,
                        "cannot open printer destination \"" + path + "\": " + ErrorText(error));
  }
}

}  // namespace zg
