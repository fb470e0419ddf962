#include "support/small_tmpfs.h"

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace zg::testing {

SmallTmpfs::SmallTmpfs(const std::string& size, bool readOnly) {
  const std::string options = "size=" + size + ",mode=0755";
  const unsigned long flags = readOnly ? MS_RDONLY : 0;
  if (mount("zenithgram-test", folder_.Path("").c_str(), "tmpfs", flags, options.c_str()) == 0) {
    mounted_ = true;
  } else {
    problem_ = std::strerror(errno);
  }
}

SmallTmpfs::~SmallTmpfs() {
  if (mounted_) umount2(folder_.Path("").c_str(), MNT_DETACH);
}

}  // namespace zg::testing
