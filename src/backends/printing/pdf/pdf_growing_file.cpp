#include "backends/printing/pdf/pdf_growing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

#include "backends/posix/file_identity.h"
#include "backends/posix/posix_io.h"
#include "backends/posix/replacing_file.h"

namespace zg {
namespace {

constexpr size_t COPY_BLOCK = 1 << 16;
// The longest a grouped append waits for the disk: what a power cut can take.  A
// quarter of a second rather than a whole one leaves the batch's last sync, which
// the batch waits for, a quarter as much to write.
constexpr std::chrono::milliseconds LONGEST_UNSYNCED{250};

std::unique_ptr<BackgroundSync> GroupedSync(PdfSync sync, BackgroundSync::SyncCall syncCall) {
  if (sync != PdfSync::GROUPED) return nullptr;
  return std::make_unique<BackgroundSync>(LONGEST_UNSYNCED, syncCall);
}

std::string FolderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// The first length bytes of one file into the file that replaces it.
void CopyStart(int from, off_t length, ReplacingFile& to) {
  std::string block(COPY_BLOCK, '\0');
  for (off_t offset = 0; offset < length;) {
    size_t wanted = static_cast<size_t>(std::min<off_t>(length - offset, COPY_BLOCK));
    ssize_t got = pread(from, block.data(), wanted, offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw std::runtime_error(ErrorText(errno));
    if (got == 0) throw std::runtime_error("another program cut the file short");
    to.Write(std::string_view(block.data(), static_cast<size_t>(got)));
    offset += got;
  }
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

// The temporary file a replacement makes, made and removed again, says whether
// the folder takes the PDF before anything is printed.
void CheckFolderTakesNewFiles(const std::string& path) {
  try {
    ReplacingFile probe(path);
  } catch (const ReplaceFailure& failure) {
    throw std::runtime_error("cannot write in " + FolderOf(path) + ": " + failure.Reason());
  }
}

PdfGrowingFile::PdfGrowingFile(std::string path, PdfSync sync, BackgroundSync::SyncCall syncCall)
    : path_(std::move(path)), groupedSync_(GroupedSync(sync, syncCall)) {}

PdfGrowingFile::~PdfGrowingFile() {
  try {
    Sync();
  } catch (const std::runtime_error& failure) {
    std::fprintf(stderr, "zenithgram: cannot sync \"%s\": %s\n", path_.c_str(), failure.what());
  }
}

// Each append is on disk when it returns unless the syncs are grouped.
void PdfGrowingFile::Sync() {
  if (!groupedSync_) return;
  if (int error = groupedSync_->WaitUntilSynced()) throw std::runtime_error(ErrorText(error));
}

void PdfGrowingFile::ThrowIfGroupedSyncFailed() {
  if (!groupedSync_) return;
  if (int error = groupedSync_->TakeFailure()) throw std::runtime_error(ErrorText(error));
}

void PdfGrowingFile::Append(std::string_view bytes) {
  ThrowIfGroupedSyncFailed();
  if (fd_.IsOpen() && StillAtPath()) {
    AppendInPlace(bytes);
  } else {
    MakeAgain(bytes);
  }
}

void PdfGrowingFile::GoOnWith(UniqueFd fd, off_t length) {
  struct stat status {};
  if (fstat(fd.Get(), &status) != 0) throw std::runtime_error(ErrorText(errno));
  if (status.st_size != length && (ftruncate(fd.Get(), length) != 0 || fsync(fd.Get()) != 0)) {
    throw std::runtime_error("cannot cut off the unfinished update: " + ErrorText(errno));
  }
  fd_ = std::move(fd);
  size_ = length;
  if (groupedSync_) groupedSync_->Follow(fd_.Get());
}

// The file is still at the path and as this run left it: another program may
// have removed it, put another in its place or changed its length.
bool PdfGrowingFile::StillAtPath() const {
  const std::optional<FileIdentity> ours = IdentityOfOpenFile(fd_.Get());
  struct stat status {};
  return ours && ours == IdentityOfPath(path_) && fstat(fd_.Get(), &status) == 0 &&
         status.st_size == size_;
}

// On failure the part that did get written is cut off again, which a full disk
// always allows, since it frees blocks.  A grouped sync that fails keeps the
// earlier appends it covers: they are whole in the file; the disk's refusal is
// the failure that ends the run.
void PdfGrowingFile::AppendInPlace(std::string_view bytes) {
  const bool syncNow = !groupedSync_;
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
  if (groupedSync_) groupedSync_->Appended();
}

// The file is made whole next to the path and takes its place (through a link,
// and with the permissions of the file it replaces) only once it is on disk.
void PdfGrowingFile::MakeAgain(std::string_view bytes) {
  try {
    ReplacingFile made(path_);
    if (fd_.IsOpen()) CopyStart(fd_.Get(), size_, made);
    made.Write(bytes);
    fd_ = made.CommitKeepingOpen();
  } catch (const ReplaceFailure& failure) {
    throw std::runtime_error(failure.Reason());
  }
  size_ += static_cast<off_t>(bytes.size());
  if (groupedSync_) groupedSync_->Follow(fd_.Get());
}

}  // namespace zg
