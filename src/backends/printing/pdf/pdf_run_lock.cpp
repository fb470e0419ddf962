#include "backends/printing/pdf/pdf_run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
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

// Whether the descriptor is still the file at the path: a run that ends removes
// its lock file, and a lock taken on a removed file keeps nobody out.
bool StillAtPath(int fd, const std::string& path) {
  const std::optional<FileIdentity> open = IdentityOfOpenFile(fd);
  return open && open == IdentityOfPath(path);
}

}  // namespace

std::string PdfRunLock::LockPath(const std::string& pdfPath) {
  return pdfPath + std::string(LOCK_SUFFIX);
}

void PdfRunLock::Take(const std::string& pdfPath) {
  const std::string path = LockPath(pdfPath);
  for (;;) {
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, NEW_FILE_MODE);
    if (fd < 0) throw std::runtime_error("cannot make its lock file: " + ErrorText(errno));
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      close(fd);
      if (error == EWOULDBLOCK) {
        throw std::runtime_error(
            "another run of zenithgram is printing to it; wait for it to end, or name another "
            "file");
      }
      throw std::runtime_error("cannot lock it: " + ErrorText(error));
    }
    // The lock file stays empty: it costs no room on a disk that is nearly full.
    if (StillAtPath(fd, path)) {
      path_ = path;
      fd_ = fd;
      return;
    }
    close(fd);  // the run that held it has just ended and removed it: once more
  }
}

PdfRunLock::~PdfRunLock() {
  if (fd_ < 0) return;
  // Removed while still held, so that a run that opens it meanwhile sees the
  // lock it gets is on a removed file, and tries again.
  unlink(path_.c_str());
  close(fd_);
}

}  // namespace zg
