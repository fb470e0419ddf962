#pragma once
// A printer destination that keeps every printed byte in memory.
#include <string>
#include <string_view>

#include "devices/printer.h"

namespace zg {

class MemoryPrinterDestination : public PrinterDestination {
 public:
  void Write(std::string_view bytes) override { bytes_ += bytes; }
  void ReportComplete() override { ++reportsCompleted_; }
  const std::string& Bytes() const { return bytes_; }
  int ReportsCompleted() const { return reportsCompleted_; }

 private:
  std::string bytes_;
  int reportsCompleted_ = 0;
};

}  // namespace zg
