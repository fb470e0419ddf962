#pragma once
// A tmpfs of a few pages mounted on a fresh folder, for tests of a disk that fills
// up or cannot be written.  Mounting needs privileges: where it is not permitted
// the value says why, and the test skips with that reason.
#include <gtest/gtest.h>

#include <string>

#include "support/temporary_folder.h"

namespace zg::testing {

class SmallTmpfs {
 public:
  // size as mount(8) takes it ("64k"); readOnly mounts it read-only.
  explicit SmallTmpfs(const std::string& size, bool readOnly = false);
  ~SmallTmpfs();
  SmallTmpfs(const SmallTmpfs&) = delete;
  SmallTmpfs& operator=(const SmallTmpfs&) = delete;

  bool Mounted() const { return mounted_; }
  // Why it is not mounted.
  const std::string& Problem() const { return problem_; }
  std::string Path(const std::string& name) const { return folder_.Path(name); }

 private:
  TemporaryFolder folder_;
  bool mounted_ = false;
  std::string problem_;
};

// Skips the current test when the tmpfs could not be mounted.
#define ZG_SKIP_UNLESS_MOUNTED(tmpfs) \
  if (!(tmpfs).Mounted()) GTEST_SKIP() << "cannot mount a tmpfs: " << (tmpfs).Problem()

}  // namespace zg::testing
