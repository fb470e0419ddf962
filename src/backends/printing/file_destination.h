#pragma once
// A file (or a device such as /dev/lp0) that takes the raw printer bytes.
#include <string>
#include <string_view>

#include "devices/printer.h"

namespace zg {

class FileDestination : public PrinterDestination {
 public:
  // Opens the file for appending, creating it if need be, so that a bad path is
  // reported before anything is printed; throws DeviceFailure.
  explicit FileDestination(std::string path);
  ~FileDestination() override;
  FileDestination(const FileDestination&) = delete;
  FileDestination& operator=(const FileDestination&) = delete;

  // Written at once, so that every byte printed before a failure is in the file.
  void Write(std::string_view bytes) override;

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace zg
