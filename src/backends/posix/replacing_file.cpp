#include "backends/posix/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "backends/posix/file_modes.h"
#include "backends/posix/posix_io.h"
#include "devices/device_failure.h"

namespace zg {
namespace {

// mkostemp replaces the six X with a name of its own.
constexpr std::string_view TEMPORARY_SUFFIX = ".XXXXXX";
// As many links in a row as the kernel follows before it says ELOOP.
constexpr int MOST_LINKS_FOLLOWED = 40;
constexpr mode_t PERMISSION_BITS = S_IRWXU | S_IRWXG | S_IRWXO;
constexpr mode_t OWNER_ONLY = S_IRUSR | S_IWUSR;
constexpr int NAME_ATTEMPTS = 100;
// An unnamed file is given a name through its descriptor's entry here.
constexpr std::string_view OPEN_FILES = "/proc/self/fd";

std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// "out.csv" becomes "./.out.csv.XXXXXX": hidden, in the same folder, so that the
// rename stays on one file system.
std::string TemporaryPattern(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  return FolderOf(path) + "/." + name + std::string(TEMPORARY_SUFFIX);
}

// The file at the end of the symbolic links the path is: where it exists, as
// the system resolves it; otherwise each link read relative to the folder of
// its link, so that a link that points at nothing yet names the file to make.
// 0 or ELOOP in error.
std::string FileBehindLinks(const std::string& path, int& error) {
  std::vector<char> target(PATH_MAX);
  if (realpath(path.c_str(), target.data()) != nullptr) return target.data();
  std::string current = path;
  for (int followed = 0; followed < MOST_LINKS_FOLLOWED; ++followed) {
    const ssize_t length = readlink(current.c_str(), target.data(), target.size());
    if (length < 0) return current;
    const std::filesystem::path next(std::string(target.data(), static_cast<size_t>(length)));
    current = (std::filesystem::path(current).parent_path() / next).string();
  }
  error = ELOOP;
  return current;
}

// The new file keeps the permissions of the one it replaces; a first one gets
// those of any new document.
mode_t ModeFor(const struct stat* existing) {
  if (existing != nullptr) return existing->st_mode & PERMISSION_BITS;
  const mode_t mask = umask(0);
  umask(mask);
  return NEW_FILE_MODE & ~mask;
}

// The owner and the group, where the user may give them: root may give both, an
// owner the groups it is in; otherwise the new file is the user's.
void KeepOwner(int fd, const struct stat& existing) {
  if (fchown(fd, existing.st_uid, existing.st_gid) == 0) return;
  [[maybe_unused]] const int ignored = fchown(fd, static_cast<uid_t>(-1), existing.st_gid);
}

// The rename is made durable too; a file system that cannot sync a folder has
// nothing to add, so that failure is not the file's.
void SyncFolder(const std::string& path) {
  UniqueFd folder(open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.IsOpen()) fsync(folder.Get());
}

}  // namespace

ReplacingFile::ReplacingFile(std::string path, const std::function<void()>& beforeWaiting)
    : path_(std::move(path)) {
  constexpr std::string_view CANNOT_CREATE = "cannot create";
  struct stat status {};
  const bool exists = stat(path_.c_str(), &status) == 0;
  if (exists && !S_ISREG(status.st_mode)) {
    // Tried without waiting first: ENXIO is a FIFO that nobody reads yet.
    fd_.Reset(open(path_.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd_.IsOpen() && errno == ENXIO) {
      if (beforeWaiting) beforeWaiting();
      fd_.Reset(OpenWatchingSignals(path_, O_WRONLY | O_CLOEXEC));
    } else if (fd_.IsOpen()) {
      fcntl(fd_.Get(), F_SETFL, fcntl(fd_.Get(), F_GETFL) & ~O_NONBLOCK);
    }
    if (!fd_.IsOpen()) Fail("cannot write", errno);
    return;
  }
  int error = 0;
  target_ = FileBehindLinks(path_, error);
  if (error != 0) Fail(CANNOT_CREATE, error);
  // A file without a name leaves nothing behind when the program is killed; a
  // file system that has none gets a named temporary file.
  if (access(OPEN_FILES.data(), X_OK) == 0) {
    fd_.Reset(open(FolderOf(target_).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, OWNER_ONLY));
  }
  unnamed_ = fd_.IsOpen();
  if (!unnamed_) {
    std::string pattern = TemporaryPattern(target_);
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd_.Reset(mkostemp(name.data(), O_CLOEXEC));
    if (!fd_.IsOpen()) Fail(CANNOT_CREATE, errno);
    temporary_ = name.data();
  }
  if (exists) KeepOwner(fd_.Get(), status);
  if (fchmod(fd_.Get(), ModeFor(exists ? &status : nullptr)) != 0) Fail(CANNOT_CREATE, errno);
}

ReplacingFile::~ReplacingFile() {
  fd_.Reset();
  if (!temporary_.empty()) unlink(temporary_.c_str());
}

// The temporary file goes before the exception does, since a constructor that
// throws runs no destructor.
void ReplacingFile::Fail(std::string_view what, int error) {
  if (!temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
  throw ReplaceFailure(
      std::string(what) + " the output file \"" + path_ + "\": " + ErrorText(error),
      ErrorText(error));
}

void ReplacingFile::Write(std::string_view bytes) {
  if (int error = WriteAll(fd_.Get(), bytes); error != 0) Fail("cannot write", error);
}

void ReplacingFile::Commit() {
  UniqueFd written = CommitKeepingOpen();
  if (written.IsOpen() && close(written.Release()) != 0) Fail("cannot write", errno);
}

// The unnamed file gets a name of its own only once it is whole and on disk, for
// the moment before the rename.
void ReplacingFile::NameTheUnnamed() {
  const std::string openFile = std::string(OPEN_FILES) + "/" + std::to_string(fd_.Get());
  std::string pattern = TemporaryPattern(target_);
  pattern.resize(pattern.size() - TEMPORARY_SUFFIX.size() + 1);
  for (int attempt = 0; attempt < NAME_ATTEMPTS; ++attempt) {
    const std::string name = pattern + std::to_string(getpid()) + "-" + std::to_string(attempt);
    if (linkat(AT_FDCWD, openFile.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      temporary_ = name;
      return;
    }
    if (errno != EEXIST) Fail("cannot create", errno);
  }
  Fail("cannot create", EEXIST);
}

UniqueFd ReplacingFile::CommitKeepingOpen() {
  if (temporary_.empty() && !unnamed_) return std::move(fd_);
  if (fsync(fd_.Get()) != 0) Fail("cannot write", errno);
  if (unnamed_) NameTheUnnamed();
  unnamed_ = false;
  if (rename(temporary_.c_str(), target_.c_str()) != 0) Fail("cannot replace", errno);
  temporary_.clear();
  SyncFolder(target_);
  return std::move(fd_);
}

}  // namespace zg
