#include "backends/posix/locked_append.h"

#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "backends/posix/signal_events.h"

namespace zg {
namespace {

using SteadyClock = std::chrono::steady_clock;

// The note an append leaves on the file while its bytes go in: where they
// begin and the length of each record, as base-128 numbers (seven bits a byte,
// the high bit set on all but a number's last byte).  Kept within NOTE_ROOM so
// that it fits into the file's own inode (ext4 keeps 256-byte inodes): one in a
// block of its own costs milliseconds to set and remove, one in the inode
// microseconds.  The note of an append that went in whole stays until the next
// one replaces it, or until the run is done with the file.  A group of more records than a note
// holds goes in as several writes, each with its note, in the same turn of the lock.
constexpr const char* APPENDING_NOTE = "user.zg.appending";
constexpr std::size_t NOTE_ROOM = 60;
constexpr unsigned DIGIT_BITS = 7;
constexpr unsigned char DIGIT_MASK = 0x7f;
constexpr unsigned char MORE_DIGITS = 0x80;
// How often the lock is tried again while another run holds it; a signal wakes
// the wait at once.
constexpr int LOCK_RETRY_MS = 50;

enum class Lock { TAKEN, NO_LOCKS, SIGNALLED };

// Tried without blocking, so that a signal that comes just before the wait is
// never missed: the signal pipe wakes the poll between two tries.
Lock TakeLock(int fd) {
  std::optional<SteadyClock::time_point> deadline;
  for (;;) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return Lock::TAKEN;
    if (errno != EWOULDBLOCK && errno != EINTR) return Lock::NO_LOCKS;
    if (PendingSignal() != 0) {
      if (!deadline) deadline = SteadyClock::now() + GRACE_AFTER_SIGNAL;
      if (SteadyClock::now() >= *deadline) return Lock::SIGNALLED;
    }
    pollfd signals = {SignalEventFd(), POLLIN, 0};
    if (poll(&signals, signals.fd >= 0 ? 1 : 0, LOCK_RETRY_MS) > 0) DrainSignalEvents();
  }
}

off_t SizeOf(int fd) {
  struct stat status {};
  return fstat(fd, &status) == 0 ? status.st_size : -1;
}

// The records in as few writes as the system takes pieces in one; 0 or the errno.
int WriteEvery(int fd, std::span<const std::string_view> records) {
  std::vector<iovec> pieces;
  pieces.reserve(records.size());
  for (std::string_view record : records) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): writev only reads the pieces
    if (!record.empty()) pieces.push_back({const_cast<char*>(record.data()), record.size()});
  }
  std::span<iovec> rest(pieces);
  while (!rest.empty()) {
    const ssize_t written =
        writev(fd, rest.data(), static_cast<int>(std::min<std::size_t>(rest.size(), IOV_MAX)));
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // What went in is taken off the front, a piece that went in part way cut to its rest.
    auto left = static_cast<std::size_t>(written);
    while (!rest.empty() && left >= rest.front().iov_len) {
      left -= rest.front().iov_len;
      rest = rest.subspan(1);
    }
    if (left > 0) {
      rest.front().iov_base = static_cast<char*>(rest.front().iov_base) + left;
      rest.front().iov_len -= left;
    }
  }
  return 0;
}

void PutNumber(std::string& note, std::uint64_t number) {
  while (number > DIGIT_MASK) {
    note += static_cast<char>((number & DIGIT_MASK) | MORE_DIGITS);
    number >>= DIGIT_BITS;
  }
  note += static_cast<char>(number);
}

std::optional<std::uint64_t> TakeNumber(std::string_view& note) {
  std::uint64_t number = 0;
  for (unsigned shift = 0; !note.empty() && shift < 64; shift += DIGIT_BITS) {
    const auto digit = static_cast<unsigned char>(note.front());
    note.remove_prefix(1);
    number |= static_cast<std::uint64_t>(digit & DIGIT_MASK) << shift;
    if ((digit & MORE_DIGITS) == 0) return number;
  }
  return std::nullopt;
}

// Where the noted write began, and the length of each of its records.
struct Note {
  off_t start = 0;
  std::vector<off_t> lengths;
};

std::optional<Note> ReadNote(int fd) {
  std::array<char, NOTE_ROOM> text{};
  const ssize_t size = fgetxattr(fd, APPENDING_NOTE, text.data(), text.size());
  if (size <= 0) return std::nullopt;
  std::string_view rest(text.data(), static_cast<std::size_t>(size));
  Note note;
  const std::optional<std::uint64_t> start = TakeNumber(rest);
  if (!start) return std::nullopt;
  note.start = static_cast<off_t>(*start);
  while (!rest.empty()) {
    const std::optional<std::uint64_t> length = TakeNumber(rest);
    if (!length) return std::nullopt;
    note.lengths.push_back(static_cast<off_t>(*length));
  }
  return note;
}

// Under the lock, a note on the file is left by a run that died in its write:
// the records of it that went in whole stay, the one that did not is cut off.
std::optional<TornAppend> RepairTornAppend(int fd) {
  std::optional<Note> note = ReadNote(fd);
  if (!note) return std::nullopt;
  const off_t size = SizeOf(fd);
  fremovexattr(fd, APPENDING_NOTE);
  off_t kept = note->start;
  for (off_t length : note->lengths) {
    if (size >= kept + length) {
      kept += length;
      continue;
    }
    if (size <= kept || ftruncate(fd, kept) != 0) return std::nullopt;
    return TornAppend{kept, size - kept, length};
  }
  return std::nullopt;
}

// The note for as many of the records as it has room for, from the first one
// given; how many that is.
std::size_t NoteRecords(int fd, off_t start, std::span<const std::size_t> lengths) {
  std::string note;
  PutNumber(note, static_cast<std::uint64_t>(start));
  std::size_t noted = 0;
  for (std::size_t length : lengths) {
    std::string more = note;
    PutNumber(more, length);
    if (more.size() > NOTE_ROOM && noted > 0) break;
    note = std::move(more);
    ++noted;
  }
  // Without extended attributes a torn write cannot be found later; it still goes in.
  fsetxattr(fd, APPENDING_NOTE, note.data(), note.size(), 0);
  return noted;
}

// The records in writes of as many as a note holds; 0 or the errno.
int WriteNoted(int fd, off_t start, std::span<const std::string_view> records) {
  std::vector<std::size_t> lengths;
  lengths.reserve(records.size());
  for (std::string_view record : records) lengths.push_back(record.size());
  off_t done = start;
  while (!records.empty()) {
    const std::size_t noted =
        NoteRecords(fd, done, std::span<const std::size_t>(lengths).last(records.size()));
    if (int error = WriteEvery(fd, records.first(noted)); error != 0) return error;
    for (std::string_view record : records.first(noted)) done += static_cast<off_t>(record.size());
    records = records.subspan(noted);
  }
  return 0;
}

}  // namespace

AppendResult RecordAppender::Append(int fd, std::string_view bytes,
                                    std::span<const std::size_t> ends) {
  std::vector<std::string_view> records;
  records.reserve(ends.size() + 1);
  std::size_t previous = 0;
  for (std::size_t end : ends) {
    records.push_back(bytes.substr(previous, end - previous));
    previous = end;
  }
  // Bytes after the last end are a record of their own.
  if (previous < bytes.size()) records.push_back(bytes.substr(previous));
  return Append(fd, records);
}

AppendResult RecordAppender::Append(int fd, std::span<const std::string_view> records) {
  AppendResult result;
  const Lock lock = TakeLock(fd);
  if (lock == Lock::SIGNALLED) {
    result.signalled = true;
    return result;
  }
  // Without locks another run may be half way through its append: nothing is
  // repaired, and nothing noted.  A file that still ends where this run's last
  // append did holds that append's note, and it went in whole.
  const bool locked = lock == Lock::TAKEN;
  off_t start = SizeOf(fd);
  if (locked && start != lastEnd_) {
    result.repaired = RepairTornAppend(fd);
    start = SizeOf(fd);
  }
  const bool noted = locked && start >= 0;
  result.error = noted ? WriteNoted(fd, start, records) : WriteEvery(fd, records);
  off_t size = 0;
  for (std::string_view record : records) size += static_cast<off_t>(record.size());
  lastEnd_ = result.error == 0 && start >= 0 ? start + size : -1;
  if (result.error != 0) {
    if (start >= 0 && SizeOf(fd) > start) result.cutBack = ftruncate(fd, start) == 0;
    if (noted) fremovexattr(fd, APPENDING_NOTE);
  }
  if (locked) flock(fd, LOCK_UN);
  return result;
}

void RecordAppender::Done(int fd) {
  if (lastEnd_ < 0) return;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) return;
  if (SizeOf(fd) == lastEnd_) fremovexattr(fd, APPENDING_NOTE);
  flock(fd, LOCK_UN);
  lastEnd_ = -1;
}

}  // namespace zg
