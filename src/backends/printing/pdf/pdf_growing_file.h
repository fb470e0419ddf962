#pragma once
// A file that grows by whole appends and is never seen half written by a failure:
// an append is on disk in full when it returns, or the file is as it was before.
#include <sys/types.h>

#include <memory>
#include <string>
#include <string_view>

#include "backends/posix/background_sync.h"
#include "backends/posix/unique_fd.h"

namespace zg {

// The folder of the path must exist and take new files; throws std::runtime_error
// that names the folder and the reason when it does not.
void CheckFolderTakesNewFiles(const std::string& path);

// When appends reach the disk: each one before it returns, or in groups, at most
// a quarter of a second apart on a thread of the file's own, and whenever Sync()
// is called.
enum class PdfSync { EACH_APPEND, GROUPED };

class PdfGrowingFile {
 public:
  // The grouped syncs are made with syncCall, fsync but in tests.
  explicit PdfGrowingFile(std::string path, PdfSync sync = PdfSync::EACH_APPEND,
                          BackgroundSync::SyncCall syncCall = fsync);
  // Syncs what is not yet on disk; a failure can only be reported on standard error.
  ~PdfGrowingFile();
  PdfGrowingFile(const PdfGrowingFile&) = delete;
  PdfGrowingFile& operator=(const PdfGrowingFile&) = delete;

  // The first append makes a new file next to the path and renames it over
  // whatever had the name once all its bytes are on disk, as a ReplacingFile
  // does (through a symbolic link, with the old file's mode and owner); later appends add to
  // that file and are synced as the file's PdfSync says; a grouped sync that
  // failed since the last call fails this one, before it writes.  A failed append leaves
  // the file at the path as the last whole append left it and throws
  // std::runtime_error with the reason.  When the path no longer
  // names the file (it was removed, replaced or changed by another program), the
  // file is made again, from what it held, with the bytes appended.
  void Append(std::string_view bytes);

  // Goes on with the file open at fd, which an earlier run wrote, from its first
  // length bytes: what follows them (an update a killed run left unfinished) is
  // cut off first.  Throws std::runtime_error when it cannot be.
  void GoOnWith(UniqueFd fd, off_t length);

  // Every append so far on disk; throws std::runtime_error when the disk says no,
  // now or in a grouped sync since the last call.
  void Sync();

  // The bytes appended so far.
  off_t Size() const { return size_; }

 private:
  bool StillAtPath() const;
  void ThrowIfGroupedSyncFailed();
  void AppendInPlace(std::string_view bytes);
  void MakeAgain(std::string_view bytes);

  std::string path_;
  UniqueFd fd_;
  off_t size_ = 0;
  std::unique_ptr<BackgroundSync> groupedSync_;  // only when grouped
};

}  // namespace zg
