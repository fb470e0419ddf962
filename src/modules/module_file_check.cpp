/*
 * Works out how many bytes an ELF file must have and compares that with its real size. The header
 * comes first, then the ends of the program and section header tables, then the end of each
 * segment, each stage read only once the file is known to be long enough for it. Files it cannot
 * judge give no result, the same as whole ones.
 */
#include "modules/module_file_check.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace zg::module_loading {
namespace {

// Closes the descriptor it was given when it goes.
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~ReadOnlyFile() {
    if (fd_ >= 0) close(fd_);
  }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
  int Fd() const { return fd_; }

 private:
  int fd_;
};

// Reads size bytes at offset whole; false at a short read or a failure.
bool ReadAt(int fd, void* into, std::size_t size, std::uint64_t offset) {
  auto* bytes = static_cast<char*>(into);
  // pread may deliver less than asked, so the rest is fetched from where it stopped; 0 means the
  // file ended early.
  while (size > 0) {
    const ssize_t got = pread(fd, bytes, size, static_cast<off_t>(offset));
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<std::size_t>(got);
    offset += static_cast<std::uint64_t>(got);
  }
  return true;
}

// The end of a table of count entries of size bytes at offset.
std::uint64_t TableEnd(std::uint64_t offset, std::uint64_t count, std::uint64_t size) {
  // A table without entries needs no bytes, whatever its offset says.
  return count == 0 ? 0 : offset + count * size;
}

std::string Damage(std::uint64_t needed, std::uint64_t size) {
  return "the file is damaged: its ELF headers need " + std::to_string(needed) +
         " bytes and it holds " + std::to_string(size) +
         " (a copy cut short?); build or install it again";
}

}  // namespace

std::optional<std::string> ModuleFileDamage(const std::string& path) {
  const ReadOnlyFile file(path);
  struct stat status {};
  if (file.Fd() < 0 || fstat(file.Fd(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  const auto size = static_cast<std::uint64_t>(status.st_size);
  Elf64_Ehdr header{};
  // A file shorter than the header is read as far as it goes, the rest staying zero, so that a
  // 40-byte remnant of an ELF file is still recognised and reported as damaged below.
  if (!ReadAt(file.Fd(), &header, std::min<std::uint64_t>(sizeof header, size), 0) ||
      std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) {
    return std::nullopt;
  }
  if (size < sizeof header) return Damage(sizeof header, size);
  std::uint64_t needed = std::max(TableEnd(header.e_phoff, header.e_phnum, header.e_phentsize),
                                  TableEnd(header.e_shoff, header.e_shnum, header.e_shentsize));
  // With 10 program headers of 56 bytes at offset 64, the file must hold at least 624 bytes.
  if (needed > size) return Damage(needed, size);
  if (header.e_phentsize != sizeof(Elf64_Phdr)) return std::nullopt;
  std::vector<Elf64_Phdr> segments(header.e_phnum);
  if (!ReadAt(file.Fd(), segments.data(), segments.size() * sizeof(Elf64_Phdr), header.e_phoff)) {
    return Damage(needed, size);
  }
  for (const Elf64_Phdr& segment : segments) {
    // The size in the file counts, not the size in memory, which may include zeroes the file does
    // not store.
    needed = std::max(needed, segment.p_offset + segment.p_filesz);
  }
  if (needed > size) return Damage(needed, size);
  return std::nullopt;
}

}  // namespace zg::module_loading
