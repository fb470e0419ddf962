#include "backends/printing/file_destination.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "backends/posix/file_identity.h"
#include "backends/posix/file_modes.h"
#include "backends/posix/posix_io.h"
#include "backends/posix/signal_events.h"
#include "devices/device_failure.h"

namespace zg {
namespace {

// Appending, never truncating: earlier printouts in the file are kept.  Not
// blocking: a FIFO that no program reads fails at once instead of hanging, and
// writes to a reader that is stuck wait in poll(), where signals are seen.
constexpr int OPEN_FLAGS = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK;
// More than a report of any option gathers; a larger one is written as it goes.
constexpr std::size_t PENDING_LIMIT = std::size_t{64} * 1024;

// Waits for the other runs' turns; a terminating signal meanwhile throws.  A file
// system without locks is written to without them.
bool Lock(int fd) {
  for (;;) {
    ThrowIfSignalled();
    if (flock(fd, LOCK_EX) == 0) return true;
    if (errno != EINTR) return false;
  }
}

}  // namespace

FileDestination::FileDestination(std::string path) : path_(std::move(path)) {}

FileDestination::~FileDestination() {
  if (inReport_) TakeBackReport();
  RemoveIfMadeAndEmpty();
  // Closing the file gives back the lock.
}

// Only while the path still names the file, the file is still empty and no
// other run holds its lock: what another program put there, or is about to, is
// not ours to remove.
void FileDestination::RemoveIfMadeAndEmpty() const {
  struct stat status {};
  if (!madeAndEmpty_ || !fd_.IsOpen() || fstat(fd_.Get(), &status) != 0 ||
      !S_ISREG(status.st_mode) || status.st_size != 0 ||
      IdentityOfPath(path_) != IdentityOfOpenFile(fd_.Get()) ||
      flock(fd_.Get(), LOCK_EX | LOCK_NB) != 0)
    return;
  unlink(path_.c_str());
}

void FileDestination::Open() {
  // Made here, or there before: only a file this run made may be removed again.
  fd_.Reset(open(path_.c_str(), OPEN_FLAGS | O_EXCL, NEW_FILE_MODE));
  madeAndEmpty_ = fd_.IsOpen();
  if (!fd_.IsOpen() && errno == EEXIST) fd_.Reset(open(path_.c_str(), OPEN_FLAGS, NEW_FILE_MODE));
  if (fd_.IsOpen()) {
    // An open descriptor keeps its file, and so its identity and kind.
    struct stat status {};
    regular_ = fstat(fd_.Get(), &status) == 0 && S_ISREG(status.st_mode);
    openIdentity_ = IdentityOfOpenFile(fd_.Get());
    return;
  }
  // ENXIO: the path is a FIFO with no program reading it.
  std::string reason = errno == ENXIO ? "no program is reading it" : ErrorText(errno);
  throw DeviceFailure(EXIT_DEVICE_FAILURE,
                      "cannot open printer destination \"" + path_ + "\": " + reason);
}

void FileDestination::BeginReport() {
  if (fd_.IsOpen() && IdentityOfPath(path_) != openIdentity_) {
    // Written on, the reports would be where nobody can find them.
    fd_.Reset();
  }
  if (!fd_.IsOpen()) Open();
  reportStart_ = -1;
  inReport_ = true;
}

void FileDestination::EndReport() {
  if (locked_) flock(fd_.Get(), LOCK_UN);
  locked_ = false;
  inReport_ = false;
}

bool FileDestination::TakeBackReport() const {
  struct stat status {};
  if (reportStart_ < 0 || fstat(fd_.Get(), &status) != 0 || status.st_size <= reportStart_) {
    return false;
  }
  return ftruncate(fd_.Get(), reportStart_) == 0;
}

void FileDestination::Write(std::string_view bytes) {
  if (!inReport_) BeginReport();
  pending_ += bytes;
  if (pending_.size() >= PENDING_LIMIT) WritePending();
}

void FileDestination::ReportComplete() {
  if (inReport_) WritePending();
  EndReport();
  madeAndEmpty_ = false;
}

void FileDestination::CompleteReportWith(std::string_view lastBytes) {
  if (lastBytes.empty() || !pending_.empty()) {
    if (!lastBytes.empty()) Write(lastBytes);
    ReportComplete();
    return;
  }
  // Nothing gathered: the last bytes are the whole rest of the report, written as they are.
  if (!inReport_) BeginReport();
  WriteOut(lastBytes);
  EndReport();
  madeAndEmpty_ = false;
}

void FileDestination::WritePending() {
  WriteOut(pending_);
  pending_.clear();  // its room is kept for the next report
}

void FileDestination::WriteOut(std::string_view bytes) {
  if (regular_ && reportStart_ < 0) {
    struct stat status {};
    locked_ = Lock(fd_.Get());
    reportStart_ = fstat(fd_.Get(), &status) == 0 ? status.st_size : -1;
  }
  const int error = WriteAllWatchingSignals(fd_.Get(), bytes);
  if (error == 0) return;
  pending_.clear();
  const bool takenOut = TakeBackReport();
  EndReport();
  throw DeviceFailure(EXIT_DEVICE_FAILURE,
                      "cannot write to printer destination \"" + path_ + "\": " + ErrorText(error) +
                          (takenOut ? "; the unfinished report was taken out of the file" : ""));
}

}  // namespace zg
