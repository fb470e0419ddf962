#pragma once
// A file as the system knows it, whatever name it is reached by: its device and
// inode.  Two names (a hard link, a symbolic link, "./x" and "x") of one file
// have the same identity.
#include <sys/types.h>

#include <optional>
#include <string>

namespace zg {

struct FileIdentity {
  dev_t device;
  ino_t inode;
  bool operator==(const FileIdentity&) const = default;
};

// The file a path names, following symbolic links; nothing when there is none.
std::optional<FileIdentity> IdentityOfPath(const std::string& path);
// The file an open descriptor refers to.
std::optional<FileIdentity> IdentityOfOpenFile(int fd);

// Whether two paths name one file: the same identity when both exist, otherwise
// the same place once symbolic links, "." and ".." are resolved.
bool NameTheSameFile(const std::string& first, const std::string& second);

}  // namespace zg
