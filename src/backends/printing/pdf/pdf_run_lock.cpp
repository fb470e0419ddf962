#include "backends/printing/pdf/pdf_run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <stdexcept>

#include "backends/posix/file_identity.h"
#include "backends/posix/file_modes.h"
#include "backends/posix/posix_io.h"

namespace zg {
namespace {

constexpr std::string_view LOCK_SUFFIX = ".lock";
// A lock needs only a descriptor: read access does, so that a lock file another
// user left behind serves as well; a link is never followed, and a FIFO never
// waited on.
constexpr int OPEN_FLAGS = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// Whether the descriptor is still the file at the path: a run that ends removes
// the lock file it made, and a lock taken on a removed file keeps nobody out.
bool StillAtPath(const UniqueFd& fd, const std::string& path) {
  const std::optional<FileIdentity> open = IdentityOfOpenFile(fd.Get());
  return open && open == IdentityOfPath(path);
}

// The lock file, made when there is none (then made is set).
UniqueFd OpenLockFile(const std::string& path, bool& made) {
  for (;;) {
    UniqueFd fd(open(path.c_str(), OPEN_FLAGS | O_CREAT | O_EXCL, NEW_FILE_MODE));
    made = fd.IsOpen();
    if (made) return fd;
    if (errno == EEXIST) fd.Reset(open(path.c_str(), OPEN_FLAGS));
    if (fd.IsOpen()) return fd;
    if (errno == ENOENT) continue;  // removed in between by the run that held it
    if (errno == ELOOP) {
      throw std::runtime_error("its lock file " + path +
                               " is a symbolic link, which is never followed; remove it");
    }
    throw std::runtime_error("cannot open its lock file " + path + ": " + ErrorText(errno));
  }
}

void CheckIsRegular(const UniqueFd& fd, const std::string& path) {
  struct stat status {};
  if (fstat(fd.Get(), &status) == 0 && S_ISREG(status.st_mode)) return;
  throw std::runtime_error("its lock file " + path + " is not a regular file; remove it");
}

}  // namespace

std::string PdfRunLock::LockPath(const std::string& pdfPath) {
  return pdfPath + std::string(LOCK_SUFFIX);
}

void PdfRunLock::Take(const std::string& pdfPath) {
  const std::string path = LockPath(pdfPath);
  for (;;) {
    bool made = false;
    UniqueFd fd = OpenLockFile(path, made);
    CheckIsRegular(fd, path);
    if (flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) {
        throw std::runtime_error(
            "another run of zenithgram is printing to it; wait for it to end, or name another "
            "file");
      }
      throw std::runtime_error("cannot lock it: " + ErrorText(errno));
    }
    // The lock file stays empty: it costs no room on a disk that is nearly full.
    if (StillAtPath(fd, path)) {
      path_ = path;
      fd_ = std::move(fd);
      made_ = made;
      return;
    }
    // The run that held it has just ended and removed it: once more.
  }
}

PdfRunLock::~PdfRunLock() {
  // Removed while still held, so that a run that opens it meanwhile sees the
  // lock it gets is on a removed file, and tries again.
  if (fd_.IsOpen() && made_) unlink(path_.c_str());
}

}  // namespace zg
