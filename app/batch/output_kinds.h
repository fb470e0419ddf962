#pragma once
// Whether the reports asked for fit the one --format and --output there are:
// data (positions, aspects) as CSV or JSON, wheels as SVG, PNG or PDF into a
// file, or one file per row into a folder.
#include <optional>
#include <string>

#include "core/command_line.h"

namespace zg {

struct AskedOutputs {
  bool data = false;    // positions or aspects
  bool wheels = false;  // the wheel
  bool batch = false;
};

// Why they do not fit, or nothing.
std::optional<std::string> OutputMismatch(const CommandLine& line, const AskedOutputs& asked);

}  // namespace zg
