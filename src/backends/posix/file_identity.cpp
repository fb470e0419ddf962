/*
 * Decides whether two paths lead to one file. Device and inode settle it when both can be looked
 * up. When neither can, the places the paths would resolve to are compared instead.
 */
#include "backends/posix/file_identity.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace zg {
namespace {

FileIdentity IdentityOf(const struct stat& status) { return {status.st_dev, status.st_ino}; }

// Where a path that may not exist yet would be, with every link resolved.
std::filesystem::path PlaceOf(const std::string& path) {
  std::error_code error;
  // Made absolute first, so that "x" and its full path agree even when nothing exists there yet.
  std::filesystem::path place =
      std::filesystem::weakly_canonical(std::filesystem::absolute(path), error);
  return error ? std::filesystem::path(path).lexically_normal() : place;
}

}  // namespace

std::optional<FileIdentity> IdentityOfPath(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return IdentityOf(status);
}

std::optional<FileIdentity> IdentityOfOpenFile(int fd) {
  struct stat status {};
  if (fstat(fd, &status) != 0) return std::nullopt;
  return IdentityOf(status);
}

bool NameTheSameFile(const std::string& first, const std::string& second) {
  std::optional<FileIdentity> a = IdentityOfPath(first);
  std::optional<FileIdentity> b = IdentityOfPath(second);
  if (a && b) return *a == *b;
  // Just one lookup succeeded, so the two count as different.
  if (a || b) return false;
  return PlaceOf(first) == PlaceOf(second);
}

}  // namespace zg
