#pragma once
// `--printer -`: the raw printer bytes on standard output, for a pipe into
// another program or a redirection; each report is written when it completes.
#include <string>
#include <string_view>

#include "devices/printer.h"

namespace zg {

// The destination name that stands for standard output.
inline constexpr std::string_view STANDARD_OUTPUT_DESTINATION = "-";

class StandardOutputDestination : public PrinterDestination {
 public:
  // Throws DeviceFailure when standard output cannot take the bytes.
  void Write(std::string_view bytes) override;
  void ReportComplete() override;
  std::string Describe() const override { return "standard output"; }

 private:
  std::string pending_;
};

}  // namespace zg
