/*
 * Mounts a size-limited tmpfs inside a temporary folder and fills it until writes fail; a refused
 * mount is recorded, not thrown.
 */
#include "support/small_tmpfs.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace zg {

SmallTmpfs::SmallTmpfs(int kilobytes) {
  std::filesystem::create_directory(folder_.Path("disk"));
  std::string options = "size=" + std::to_string(kilobytes) + "k";
  if (mount("tmpfs", folder_.Path("disk").c_str(), "tmpfs", 0, options.c_str()) != 0) {
    refusal_ = std::string("cannot mount a small tmpfs to fill: ") + std::strerror(errno);
  } else {
    mounted_ = true;
  }
}

SmallTmpfs::~SmallTmpfs() {
  // Runs before folder_ is destroyed, so the folder is removed after the detach, which works even
  // with files still open.
  if (mounted_) umount2(folder_.Path("disk").c_str(), MNT_DETACH);
}

bool FillDiskLeaving(const std::string& fillerPath, long bytesLeft) {
  int fd = open(fillerPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const std::string block(4096, 'F');
  off_t size = 0;
  for (ssize_t written; (written = write(fd, block.data(), block.size())) > 0;) size += written;
  // Only ENOSPC counts as full. With 65536 bytes written and 100 to leave, the file is cut to
  // 65436.
  bool filled = errno == ENOSPC && ftruncate(fd, size > bytesLeft ? size - bytesLeft : 0) == 0;
  close(fd);
  return filled;
}

}  // namespace zg
