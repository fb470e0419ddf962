#include "backends/printing/pdf/pdf_growing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "backends/posix/file_modes.h"
#include "backends/posix/posix_io.h"

namespace zg {
namespace {

constexpr int TEMPORARY_NAME_ATTEMPTS = 100;
constexpr size_t COPY_BLOCK = 1 << 16;
// The longest a grouped append waits for the disk: what a power cut can take.
constexpr std::chrono::seconds LONGEST_UNSYNCED{1};

std::string FolderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// A new, empty file next to the destination, so that the rename stays on one
// file system; returns its descriptor and fills in its name.
int CreateTemporaryFile(const std::string& path, std::string& name) {
  for (int attempt = 0; attempt < TEMPORARY_NAME_ATTEMPTS; ++attempt) {
    name = path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
    int fd = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, NEW_FILE_MODE);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// The first length bytes of one file into another; 0 or the errno of the failure.
int CopyStart(int from, off_t length, int to) {
  std::string block(COPY_BLOCK, '\0');
  for (off_t offset = 0; offset < length;) {
    size_t wanted = static_cast<size_t>(std::min<off_t>(length - offset, COPY_BLOCK));
    ssize_t got = pread(from, block.data(), wanted, offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) throw std::runtime_error("another program cut the file short");
    if (int error = WriteAll(to, std::string_view(block.data(), static_cast<size_t>(got))))
      return error;
    offset += got;
  }
  return 0;
}

// The rename is made durable too; a file system that cannot sync a folder has
// nothing to add, so that failure is not the report's.
void SyncFolder(const std::string& path) {
  UniqueFd folder(open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.IsOpen()) fsync(folder.Get());
}

// Runs the steps, which give 0 or the errno that stopped them; a failure, or an
// exception, runs the undoing before it is passed on.
void AllOrNothing(const std::function<int()>& steps, const std::function<void()>& undo) {
  int error = 0;
  try {
    error = steps();
  } catch (...) {
    undo();
    throw;
  }
  if (error != 0) {
    undo();
    throw std::runtime_error(ErrorText(error));
  }
}

}  // namespace

void CheckFolderTakesNewFiles(const std::string& path) {
  std::string probe;
  if (!UniqueFd(CreateTemporaryFile(path, probe)).IsOpen()) {
    throw std::runtime_error("cannot write in " + FolderOf(path) + ": " + ErrorText(errno));
  }
  unlink(probe.c_str());
}

PdfGrowingFile::PdfGrowingFile(std::string path, PdfSync sync)
    : path_(std::move(path)), sync_(sync) {}

PdfGrowingFile::~PdfGrowingFile() {
  try {
    Sync();
  } catch (const std::runtime_error& failure) {
    std::fprintf(stderr, "zenithgram: cannot sync \"%s\": %s\n", path_.c_str(), failure.what());
  }
}

void PdfGrowingFile::Sync() {
  if (!fd_.IsOpen() || syncedSize_ == size_) return;
  if (fsync(fd_.Get()) != 0) throw std::runtime_error(ErrorText(errno));
  syncedSize_ = size_;
  lastSync_ = std::chrono::steady_clock::now();
}

bool PdfGrowingFile::SyncIsDue() const {
  return sync_ == PdfSync::EACH_APPEND ||
         std::chrono::steady_clock::now() - lastSync_ >= LONGEST_UNSYNCED;
}

void PdfGrowingFile::Append(std::string_view bytes) {
  if (fd_.IsOpen() && StillAtPath()) {
    AppendInPlace(bytes);
  } else {
    MakeAgain(bytes);
  }
}

bool PdfGrowingFile::StillAtPath() const {
  struct stat atPath {};
  struct stat ours {};
  return stat(path_.c_str(), &atPath) == 0 && fstat(fd_.Get(), &ours) == 0 &&
         atPath.st_dev == ours.st_dev && atPath.st_ino == ours.st_ino && atPath.st_size == size_;
}

// On failure the part that did get written is cut off again, which a full disk
// always allows, since it frees blocks.  A grouped sync that fails keeps the
// earlier appends it covers: they are whole in the file; the disk's refusal is
// the failure that ends the run.
void PdfGrowingFile::AppendInPlace(std::string_view bytes) {
  const bool syncNow = SyncIsDue();
  AllOrNothing(
      [&] {
        if (lseek(fd_.Get(), size_, SEEK_SET) < 0) return errno;
        if (int error = WriteAll(fd_.Get(), bytes)) return error;
        return !syncNow || fsync(fd_.Get()) == 0 ? 0 : errno;
      },
      [&] {
        if (ftruncate(fd_.Get(), size_) == 0) fsync(fd_.Get());
      });
  size_ += static_cast<off_t>(bytes.size());
  if (syncNow) {
    syncedSize_ = size_;
    lastSync_ = std::chrono::steady_clock::now();
  }
}

void PdfGrowingFile::MakeAgain(std::string_view bytes) {
  std::string temporary;
  UniqueFd made(CreateTemporaryFile(path_, temporary));
  if (!made.IsOpen()) {
    throw std::runtime_error("cannot create a file in " + FolderOf(path_) + ": " +
                             ErrorText(errno));
  }
  AllOrNothing(
      [&] {
        if (int error = fd_.IsOpen() ? CopyStart(fd_.Get(), size_, made.Get()) : 0) return error;
        if (int error = WriteAll(made.Get(), bytes)) return error;
        if (fsync(made.Get()) != 0) return errno;
        return rename(temporary.c_str(), path_.c_str()) == 0 ? 0 : errno;
      },
      [&] { unlink(temporary.c_str()); });
  SyncFolder(path_);
  fd_ = std::move(made);
  size_ += static_cast<off_t>(bytes.size());
  syncedSize_ = size_;
  lastSync_ = std::chrono::steady_clock::now();
}

}  // namespace zg
