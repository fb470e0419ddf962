#include "backends/printing/file_destination.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "backends/posix/file_identity.h"
#include "backends/posix/file_modes.h"
#include "backends/posix/posix_io.h"
#include "backends/posix/signal_events.h"
#include "backends/printing/writable_path.h"
#include "devices/device_failure.h"

namespace zg {
namespace {

// Appending, never truncating: earlier printouts in the file are kept.  Not
// blocking: a FIFO that no program reads fails at once instead of hanging, and
// writes to a reader that is stuck wait in poll(), where signals are seen.
constexpr int OPEN_FLAGS = O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK;
// A file is made only where the path itself names it, never through a link
// someone put there: O_EXCL fails on any link, O_NOFOLLOW says so twice.
constexpr int CREATE_FLAGS = OPEN_FLAGS | O_CREAT | O_EXCL | O_NOFOLLOW;
// The path's file may vanish between the two opens, or appear between them.
constexpr int OPEN_TRIES = 3;

std::string TakenOutText(int reports) {
  if (reports == 1) return "; the unfinished report was taken out of the file";
  return "; the " + std::to_string(reports) + " reports being written were taken out of the file";
}

std::string CountOfReports(int reports) {
  return reports == 1 ? std::string("a report") : std::to_string(reports) + " reports";
}

}  // namespace

FileDestination::FileDestination(std::string path, bool grouped, Notice notice)
    : path_(std::move(path)), grouped_(grouped), notice_(std::move(notice)) {}

FileDestination::~FileDestination() {
  pending_.clear();  // a report cut short never reaches the file
  try {
    WriteHeldReports();
  } catch (const DeviceFailure&) {  // NOLINT(bugprone-empty-catch): nobody is left to tell
  }
  if (fd_.IsOpen()) appender_.Done(fd_.Get());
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
  // A link to a file that is there is followed; one to nothing is not made good.
  int error = 0;
  for (int attempt = 0; attempt < OPEN_TRIES && !fd_.IsOpen(); ++attempt) {
    fd_.Reset(open(path_.c_str(), CREATE_FLAGS, NEW_FILE_MODE));
    madeAndEmpty_ = fd_.IsOpen();
    if (fd_.IsOpen() || errno != EEXIST) break;
    fd_.Reset(open(path_.c_str(), OPEN_FLAGS));
    error = errno;
    if (!fd_.IsOpen() && error == ENOENT && IsLinkToNothing(path_)) {
      throw DeviceFailure(EXIT_DEVICE_FAILURE, "cannot open printer destination \"" + path_ +
                                                   "\": " + std::string(LINK_TO_NOTHING));
    }
    if (!fd_.IsOpen() && error != ENOENT) break;
  }
  if (fd_.IsOpen()) {
    // An open descriptor keeps its file, and so its identity and kind.
    struct stat status {};
    regular_ = fstat(fd_.Get(), &status) == 0 && S_ISREG(status.st_mode);
    openIdentity_ = IdentityOfOpenFile(fd_.Get());
    if (!hadBytes_) hadBytes_ = regular_ && status.st_size > 0;
    return;
  }
  if (error == 0) error = errno;
  // ENXIO: the path is a FIFO with no program reading it.
  std::string reason = error == ENXIO ? "no program is reading it" : ErrorText(error);
  throw DeviceFailure(EXIT_DEVICE_FAILURE,
                      "cannot open printer destination \"" + path_ + "\": " + reason);
}

void FileDestination::OpenTheFileAtThePath() {
  // Written on, the reports would be where nobody can find them.
  if (fd_.IsOpen() && IdentityOfPath(path_) != openIdentity_) {
    appender_.Done(fd_.Get());
    fd_.Reset();
  }
  if (!fd_.IsOpen()) Open();
  lookedAt_ = std::chrono::steady_clock::now();
  sentSinceLook_ = 0;
}

bool FileDestination::PathIsDue() const {
  if (!fd_.IsOpen() || !grouped_) return true;
  if (regular_) return false;  // looked at when the group is written
  return ReportGroupIsDue(sentSinceLook_, lookedAt_, std::chrono::steady_clock::now());
}

void FileDestination::Write(std::string_view bytes) {
  // A group looks at the path once, when it is written.
  if (!inReport_ && PathIsDue()) OpenTheFileAtThePath();
  inReport_ = true;
  pending_ += bytes;
}

void FileDestination::ReportComplete() {
  if (!inReport_) return;  // nothing was printed
  inReport_ = false;
  Hold(std::exchange(pending_, SpareBuffer()));
}

void FileDestination::CompleteReportTakingBuffer(std::string& reportBytes,
                                                 const PreparedReport* prepared) {
  // A report begun with Write goes on in pending_.
  if (reportBytes.empty() || inReport_) {
    PrinterDestination::CompletePreparedReport(reportBytes, prepared);
    return;
  }
  if (PathIsDue()) OpenTheFileAtThePath();
  Hold(std::exchange(reportBytes, SpareBuffer()));
}

void FileDestination::Hold(std::string report) {
  const auto now = std::chrono::steady_clock::now();
  if (held_.empty()) firstHeldAt_ = now;
  heldBytes_ += report.size();
  held_.push_back(std::move(report));
  if (!Grouping() || GroupIsDue(now)) WriteHeldReports();
}

std::string FileDestination::SpareBuffer() {
  if (spare_.empty()) return {};
  std::string buffer = std::move(spare_.back());
  spare_.pop_back();
  return buffer;
}

bool FileDestination::GroupIsDue(std::chrono::steady_clock::time_point now) const {
  return ReportGroupIsDue(heldBytes_, firstHeldAt_, now);
}

void FileDestination::MakeDurable() { WriteHeldReports(); }

void FileDestination::WriteHeldReports() {
  if (held_.empty()) return;
  try {
    if (Grouping()) OpenTheFileAtThePath();
  } catch (const DeviceFailure&) {
    DropHeldReports();
    throw;
  }
  if (regular_) {
    AppendToFile();
  } else {
    SendToStream();
  }
}

// Whole reports in one turn of the lock: a group in a batch, one report in the dialogue.
void FileDestination::AppendToFile() {
  const std::vector<std::string_view> reports(held_.begin(), held_.end());
  const AppendResult append = appender_.Append(fd_.Get(), reports);
  if (append.repaired) Tell(*append.repaired);
  const int count = ReportsHeld();
  DropHeldReports();
  if (append.signalled) {
    const int number = PendingSignal();
    throw DeviceFailure(
        SignalExitStatus(number),
        std::string(SignalMessage(number)) + " while another program held the lock on \"" + path_ +
            "\"; " + CountOfReports(count) +
            (count == 1 ? " waiting for it was" : " waiting for it were") + " not written");
  }
  if (append.error != 0)
    throw WriteFailure(append.error, append.cutBack ? TakenOutText(count) : "");
  madeAndEmpty_ = false;
}

// A FIFO or a device cannot be cut back: a report under way when a signal comes
// is given the grace time to go out whole.  It holds one report at a time.
void FileDestination::SendToStream() {
  for (const std::string& report : held_) {
    const StreamWrite write = WriteReportToStream(fd_.Get(), report);
    if (write.signalled || write.error != 0) {
      const std::size_t size = report.size();
      DropHeldReports();
      if (write.signalled) {
        throw SignalStoppedWrite(write, size, "printer destination \"" + path_ + "\"");
      }
      throw WriteFailure(write.error, "");
    }
    madeAndEmpty_ = false;
    sentSinceLook_ += report.size();
  }
  DropHeldReports();
}

void FileDestination::DropHeldReports() {
  for (std::string& report : held_) {
    report.clear();
    spare_.push_back(std::move(report));
  }
  held_.clear();
  heldBytes_ = 0;
}

void FileDestination::Tell(const TornAppend& torn) const {
  const std::string text =
      "printer destination \"" + path_ + "\" ended in the first " + std::to_string(torn.written) +
      " of the " + std::to_string(torn.length) +
      " bytes of a report that a run killed while printing had begun; they were taken out, and "
      "the file ends in whole reports again";
  if (notice_) {
    notice_(text);
  } else {
    std::fprintf(stderr, "zenithgram: warning: %s\n", text.c_str());
  }
}

// What the user is told when the file does not take the bytes, and what was taken out again.
DeviceFailure FileDestination::WriteFailure(int error, std::string_view takenOut) const {
  return DeviceFailure(EXIT_DEVICE_FAILURE, "cannot write to printer destination \"" + path_ +
                                                "\": " + ErrorText(error) + std::string(takenOut));
}

}  // namespace zg
