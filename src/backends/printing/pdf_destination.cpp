#include "backends/printing/pdf_destination.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "backends/printing/pdf_page_layout.h"
#include "backends/printing/pdf_typesetter.h"
#include "devices/device_failure.h"

namespace zg {
namespace {

constexpr const char* DEFAULT_TITLE = "Zenithgram";
constexpr mode_t NEW_FILE_MODE = 0666;  // narrowed by the user's umask
constexpr int TEMPORARY_NAME_ATTEMPTS = 100;

std::string FolderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// A new, empty file next to the destination, so that the rename stays on one
// file system; returns its descriptor and fills in its name.
int CreateTemporaryFile(const std::string& path, std::string& name) {
  for (int attempt = 0; attempt < TEMPORARY_NAME_ATTEMPTS; ++attempt) {
    name = path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
    int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NEW_FILE_MODE);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// The folder must exist and take new files; trying it is the only sure test.
void CheckFolderWritable(const std::string& path) {
  std::string probe;
  int fd = CreateTemporaryFile(path, probe);
  if (fd < 0) throw std::runtime_error(std::strerror(errno));
  close(fd);
  unlink(probe.c_str());
}

}  // namespace

PdfDestination::PdfDestination(std::string path)
    : path_(std::move(path)), folder_(FolderOf(path_)), title_(DEFAULT_TITLE) {
  struct stat info {};
  if (stat(path_.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) Fail("it is a directory");
  try {
    CheckFolderWritable(path_);
  } catch (const std::runtime_error& error) {
    Fail("cannot write in " + folder_ + ": " + error.what());
  }
}

PdfDestination::~PdfDestination() {
  if (!unpublished_) return;
  try {
    Publish();
  } catch (const DeviceFailure& failure) {
    std::fprintf(stderr, "zenithgram: %s\n", failure.what());
  }
}

void PdfDestination::Write(std::string_view bytes) {
  bytes_ += bytes;
  unpublished_ = true;
}

// The document takes the name of the first report of the run.
void PdfDestination::ReportStarts(std::string_view title) {
  if (bytes_.empty()) title_ = title;
}

void PdfDestination::ReportComplete() {
  if (unpublished_) Publish();
}

void PdfDestination::Publish() {
  std::string temporary;
  int fd = CreateTemporaryFile(path_, temporary);
  if (fd < 0) Fail("cannot create a file in " + folder_ + ": " + std::strerror(errno));
  std::string reason;
  try {
    TypesetPdf(LayOutPages(bytes_), title_, fd);
    if (fsync(fd) != 0) reason = std::strerror(errno);
  } catch (const std::runtime_error& error) {
    reason = error.what();
  }
  if (close(fd) != 0 && reason.empty()) reason = std::strerror(errno);
  if (reason.empty() && rename(temporary.c_str(), path_.c_str()) != 0)
    reason = std::strerror(errno);
  if (!reason.empty()) {
    unlink(temporary.c_str());
    Fail(reason);
  }
  unpublished_ = false;
}

void PdfDestination::Fail(const std::string& reason) const {
  throw DeviceFailure(EXIT_DEVICE_FAILURE,
                      "cannot print to printer destination \"" + path_ + "\": " + reason);
}

}  // namespace zg
