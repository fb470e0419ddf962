#pragma once
// Whole records (a printer's reports) appended to a regular file that several
// runs may share.  Each append is one turn of the file's advisory lock; bytes
// that do not all go in are cut off again; and while they go in, a note on the
// file (an extended attribute) says where the append began and how long each of
// its records is, so that the next append can cut back the record a run killed in
// the middle of one left half written.
#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace zg {

// What a run that was killed while it appended left of a record in the file,
// found and cut off again by a later append; the records before it stay.
struct TornAppend {
  off_t start = 0;    // where the record began
  off_t written = 0;  // how many of its bytes were in the file
  off_t length = 0;   // how many it had
};

struct AppendResult {
  int error = 0;           // the errno when the bytes did not go in
  bool cutBack = false;    // some went in and were cut off again
  bool signalled = false;  // a signal ended the wait for another run's turn: nothing was written
  std::optional<TornAppend> repaired;
};

// The appends of one run to one open file.
class RecordAppender {
 public:
  // Appends the records (the bytes, ending at each of ends), under the lock; a
  // file system without locks (or without extended attributes) is appended to
  // without them.  While no terminating signal has come the wait for the lock
  // lasts as long as another run holds it; once one has come, it lasts at most
  // GRACE_AFTER_SIGNAL longer.
  AppendResult Append(int fd, std::string_view bytes, std::span<const std::size_t> ends);
  // The same for records each in a buffer of its own, written without first
  // gathering them into one.
  AppendResult Append(int fd, std::span<const std::string_view> records);
  // The run is done with the file: the note of its last append is taken off,
  // unless another run holds the lock (and replaces the note anyway).
  void Done(int fd);

 private:
  off_t lastEnd_ = -1;  // where the file ended after this run's last append
};

}  // namespace zg
