#include "backends/printing/file_destination.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "backends/posix/file_modes.h"
#include "backends/posix/posix_io.h"
#include "devices/device_failure.h"

namespace zg {

FileDestination::FileDestination(std::string path) : path_(std::move(path)) {
  // Appending, never truncating: earlier printouts in the file are kept.
  fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, NEW_FILE_MODE);
  if (fd_ < 0) {
    throw DeviceFailure(EXIT_DEVICE_FAILURE,
                        "cannot open printer destination \"" + path_ + "\": " + ErrorText(errno));
  }
}

FileDestination::~FileDestination() { close(fd_); }

void FileDestination::Write(std::string_view bytes) {
  if (int error = WriteAll(fd_, bytes); error != 0) {
    throw DeviceFailure(EXIT_DEVICE_FAILURE, "cannot write to printer destination \"" + path_ +
                                                 "\": " + ErrorText(error));
  }
}

}  // namespace zg
