#include "backends/printing/file_destination.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>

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

// Writes every byte to a regular file, where a write is never left waiting:
// returns 0 or the errno of the failure.
int WriteAllToFile(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

[[noreturn]] void ThrowSignalFailure() {
  ThrowIfSignalled();
  throw DeviceFailure(SignalExitStatus(PendingSignal()), SignalMessage(PendingSignal()));
}

enum class GroupLock { TAKEN, NO_LOCKS, PUT_OFF, GIVEN_UP };

// Waits for the other runs' turns.  A signal that ends the wait puts the group
// off to the way out, which waits again and gives up only at a second signal.
GroupLock LockForGroup(int fd, bool signalledBefore) {
  for (;;) {
    if (flock(fd, LOCK_EX) == 0) return GroupLock::TAKEN;
    if (errno != EINTR) return GroupLock::NO_LOCKS;
    if (PendingSignal() != 0) return signalledBefore ? GroupLock::GIVEN_UP : GroupLock::PUT_OFF;
  }
}

std::string TakenOutText(int reports) {
  if (reports == 1) return "; the unfinished report was taken out of the file";
  return "; the " + std::to_string(reports) + " reports being written were taken out of the file";
}

}  // namespace

FileDestination::FileDestination(std::string path, bool grouped)
    : path_(std::move(path)), grouped_(grouped) {}

FileDestination::~FileDestination() {
  if (Grouping()) {
    pending_.resize(heldBytes_);  // a report cut short never reaches the file
    inReport_ = false;
    try {
      WriteGroup();
    } catch (const DeviceFailure&) {  // NOLINT(bugprone-empty-catch): nobody is left to tell
    }
  }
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
    if (!hadBytes_) hadBytes_ = regular_ && status.st_size > 0;
    return;
  }
  // ENXIO: the path is a FIFO with no program reading it.
  std::string reason = errno == ENXIO ? "no program is reading it" : ErrorText(errno);
  throw DeviceFailure(EXIT_DEVICE_FAILURE,
                      "cannot open printer destination \"" + path_ + "\": " + reason);
}

void FileDestination::BeginReport() {
  // A group looks at the path once, when it is written.
  if (fd_.IsOpen() && !Grouping() && IdentityOfPath(path_) != openIdentity_) {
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
  if (!Grouping() && pending_.size() >= PENDING_LIMIT) WritePending();
}

void FileDestination::ReportComplete() {
  if (Grouping()) {
    HoldReport();
    return;
  }
  if (inReport_) WritePending();
  EndReport();
  madeAndEmpty_ = false;
}

void FileDestination::CompleteReportWith(std::string_view lastBytes) {
  if (!lastBytes.empty() && !inReport_) BeginReport();
  if (Grouping()) {
    pending_ += lastBytes;
    HoldReport();
    return;
  }
  if (lastBytes.empty() || !pending_.empty()) {
    if (!lastBytes.empty()) Write(lastBytes);
    ReportComplete();
    return;
  }
  // Nothing gathered: the last bytes are the whole rest of the report, written as they are.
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
  throw WriteFailure(error, takenOut ? TakenOutText(1) : "");
}

void FileDestination::MakeDurable() {
  if (!WriteGroup()) ThrowSignalFailure();
}

void FileDestination::HoldReport() {
  if (!inReport_) return;  // nothing was printed
  inReport_ = false;
  const auto now = std::chrono::steady_clock::now();
  if (heldReports_ == 0) firstHeldAt_ = now;
  heldBytes_ = pending_.size();
  ++heldReports_;
  if (heldBytes_ >= GROUP_BYTES || now - firstHeldAt_ > GROUP_SECONDS) WriteGroup();
}

bool FileDestination::WriteGroup() {
  if (heldReports_ == 0) return true;
  const bool signalledBefore = PendingSignal() != 0;
  ReopenIfReplaced();
  const std::string_view group(pending_.data(), heldBytes_);
  if (!regular_) {
    WriteGroupUnlocked(group);
    return true;
  }
  const GroupLock lock = LockForGroup(fd_.Get(), signalledBefore);
  if (lock == GroupLock::PUT_OFF) return false;
  if (lock == GroupLock::GIVEN_UP) {
    DropGroup();
    ThrowSignalFailure();
  }
  const GroupAppend append = AppendGroup(group);
  if (lock == GroupLock::TAKEN) flock(fd_.Get(), LOCK_UN);
  const int reports = heldReports_;
  DropGroup();
  if (append.error == 0) {
    madeAndEmpty_ = false;
    return true;
  }
  throw WriteFailure(append.error, append.takenOut ? TakenOutText(reports) : "");
}

// A group looks at the path once: the reports go where the path now points.
void FileDestination::ReopenIfReplaced() {
  if (IdentityOfPath(path_) == openIdentity_) return;
  try {
    fd_.Reset();
    Open();
  } catch (const DeviceFailure&) {
    DropGroup();
    throw;
  }
}

// Under the lock: a group that does not go in whole is cut off again.
FileDestination::GroupAppend FileDestination::AppendGroup(std::string_view group) const {
  struct stat status {};
  const off_t start = fstat(fd_.Get(), &status) == 0 ? status.st_size : -1;
  GroupAppend append;
  append.error = WriteAllToFile(fd_.Get(), group);
  append.takenOut = append.error != 0 && start >= 0 && fstat(fd_.Get(), &status) == 0 &&
                    status.st_size > start && ftruncate(fd_.Get(), start) == 0;
  return append;
}

// The path names a FIFO or a device since the group was begun: it gets the
// group as it is, as it cannot be cut back.
void FileDestination::WriteGroupUnlocked(std::string_view group) {
  int error = 0;
  try {
    error = WriteAllWatchingSignals(fd_.Get(), group);
  } catch (const DeviceFailure&) {
    DropGroup();
    throw;
  }
  DropGroup();
  if (error != 0) {
    throw WriteFailure(error, "");
  }
  madeAndEmpty_ = false;
}

void FileDestination::DropGroup() {
  pending_.erase(0, heldBytes_);
  heldBytes_ = 0;
  heldReports_ = 0;
}

// What the user is told when the file does not take the bytes, and what was taken out again.
DeviceFailure FileDestination::WriteFailure(int error, std::string_view takenOut) const {
  return DeviceFailure(EXIT_DEVICE_FAILURE, "cannot write to printer destination \"" + path_ +
                                                "\": " + ErrorText(error) + std::string(takenOut));
}

}  // namespace zg
