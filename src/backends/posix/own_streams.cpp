/*
 * Finds the open, writable descriptor a path leads to, in two steps. A path spelled as a
 * descriptor is settled by that number alone; any other is compared by device and inode with the
 * open descriptors, and the first writable match wins. The number returned is the existing
 * descriptor, not a duplicate, so closing it closes the stream.
 */
#include "backends/posix/own_streams.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <string_view>
#include <vector>

namespace zg {
namespace {

struct StreamName {
  std::string_view path;
  int fd;  // -1: the number follows the path
};

constexpr std::array<StreamName, 5> STREAM_NAMES = {{
    {"/dev/stdout", STDOUT_FILENO},
    {"/dev/stderr", STDERR_FILENO},
    {"/dev/fd/", -1},
    {"/proc/self/fd/", -1},
    {"/dev/stdin", STDIN_FILENO},
}};

bool Writable(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  return flags >= 0 && (flags & O_ACCMODE) != O_RDONLY;
}

// The descriptor a stream's own name gives, or -1.
int NamedDescriptor(std::string_view path) {
  for (const StreamName& name : STREAM_NAMES) {
    if (name.fd >= 0 && path == name.path) return name.fd;
    if (name.fd >= 0 || !path.starts_with(name.path)) continue;
    const std::string_view number = path.substr(name.path.size());
    int fd = -1;
    const auto parsed = std::from_chars(number.data(), number.data() + number.size(), fd);
    // The number must fill the rest: "/dev/fd/3" gives 3, while "/dev/fd/3x" stops at the x and
    // ends as -1.
    if (parsed.ec == std::errc() && parsed.ptr == number.data() + number.size()) return fd;
  }
  return -1;
}

// The open descriptors, standard output and standard error first.
std::vector<int> OpenDescriptors() {
  std::vector<int> fds = {STDOUT_FILENO, STDERR_FILENO};
  DIR* listing = opendir("/proc/self/fd");
  if (listing == nullptr) return fds;
  // The listing's own descriptor appears in it too, but is closed before the caller looks.
  const int own = dirfd(listing);
  while (const dirent* entry = readdir(listing)) {
    int fd = -1;
    const std::string_view name = entry->d_name;
    // Skips "." and "..", which are no numbers.
    if (std::from_chars(name.data(), name.data() + name.size(), fd).ec != std::errc()) continue;
    if (fd > STDERR_FILENO && fd != own) fds.push_back(fd);
  }
  closedir(listing);
  return fds;
}

}  // namespace

std::optional<int> OwnStreamNamedBy(const std::string& path) {
  const int named = NamedDescriptor(path);
  // A named descriptor that is closed or read-only gives nothing, without trying the comparison
  // below.
  if (named >= 0) return Writable(named) ? std::optional<int>(named) : std::nullopt;
  struct stat file {};
  if (stat(path.c_str(), &file) != 0 || !(S_ISREG(file.st_mode) || S_ISFIFO(file.st_mode))) {
    return std::nullopt;
  }
  for (int fd : OpenDescriptors()) {
    struct stat stream {};
    // Links to the file match too, since names are not compared.
    if (fstat(fd, &stream) == 0 && stream.st_dev == file.st_dev && stream.st_ino == file.st_ino &&
        Writable(fd))
      return fd;
  }
  return std::nullopt;
}

}  // namespace zg
