#pragma once
// A file system of a few kilobytes, mounted for one test, to fill a disk for real.
// Mounting needs the right to (root in most containers); tests skip without it.
#include <string>

#include "support/temporary_folder.h"

namespace zg {

class SmallTmpfs {
 public:
  explicit SmallTmpfs(int kilobytes);
  ~SmallTmpfs();
  SmallTmpfs(const SmallTmpfs&) = delete;
  SmallTmpfs& operator=(const SmallTmpfs&) = delete;

  // Empty when it is mounted, else why it could not be.
  const std::string& Refusal() const { return refusal_; }
  std::string Path(const std::string& name) const { return folder_.Path("disk/" + name); }

 private:
  TemporaryFolder folder_;
  std::string refusal_;
  bool mounted_ = false;
};

// Writes a file that takes all the space left, then gives the given number of
// bytes back; false when it cannot.
bool FillDiskLeaving(const std::string& fillerPath, long bytesLeft);

}  // namespace zg
