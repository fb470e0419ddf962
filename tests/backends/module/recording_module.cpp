// A printer module for the tests of the module boundary: its destination writes
// every call it gets into the file named by the argument when it closes, and fails
// or raises a signal when the bytes written ask for it.
#include <csignal>
#include <fstream>
#include <stdexcept>

#include "backends/printing/printer_module_adapter.h"
#include "devices/device_failure.h"

namespace {

// Bytes that make Write fail in each way a destination can, or raise SIGTERM.
constexpr std::string_view DEVICE_FAILURE = "device failure";
constexpr std::string_view STANDARD_EXCEPTION = "standard exception";
constexpr std::string_view OTHER_EXCEPTION = "other exception";
constexpr std::string_view RAISE_SIGTERM = "raise SIGTERM";
constexpr int DEVICE_FAILURE_STATUS = 42;

class RecordingDestination : public zg::PrinterDestination {
 public:
  explicit RecordingDestination(std::string path) : path_(std::move(path)) {
    if (path_.empty()) throw zg::DeviceFailure(zg::EXIT_USAGE, "no file to record into");
  }
  ~RecordingDestination() override {
    std::ofstream(path_, std::ios::binary) << calls_ << "closed\n";
  }

  void Write(std::string_view bytes) override {
    if (bytes == DEVICE_FAILURE)
      throw zg::DeviceFailure(DEVICE_FAILURE_STATUS, "the device said no");
    if (bytes == STANDARD_EXCEPTION) throw std::length_error("too long");
    if (bytes == OTHER_EXCEPTION) throw DEVICE_FAILURE_STATUS;
    if (bytes == RAISE_SIGTERM) std::raise(SIGTERM);
    calls_ += "write " + std::string(bytes) + "\n";
  }
  void ReportStarts(const zg::ReportHeading& heading) override {
    calls_ +=
        "starts " + std::string(heading.name) + " born " + std::string(heading.birthDate) + "\n";
  }
  void ReportComplete() override { calls_ += "complete\n"; }
  std::string Describe() const override { return "the recording in " + path_; }

 private:
  std::string path_;
  std::string calls_;
};

std::unique_ptr<zg::PrinterDestination> OpenRecording(const std::string& path) {
  return std::make_unique<RecordingDestination>(path);
}

}  // namespace

extern "C" const ZgPrinterModule* zenithgram_printer_module(void) {
  return zg::PrinterModuleOf<OpenRecording>();
}
