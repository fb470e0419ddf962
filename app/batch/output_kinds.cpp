/*
 * Tests the asked outputs against --format and --output in a fixed order and returns the first
 * mismatch as message text, or nothing when they fit.
 */
#include "batch/output_kinds.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zg {
namespace {

constexpr std::array<std::string_view, 3> DRAWING_FORMATS = {"svg", "png", "pdf"};

// False without a format too, so a true result means the caller may dereference it.
bool IsDrawingFormat(const std::optional<std::string>& format) {
  return format && std::find(DRAWING_FORMATS.begin(), DRAWING_FORMATS.end(), *format) !=
                       DRAWING_FORMATS.end();
}

}  // namespace

std::optional<std::string> OutputMismatch(const CommandLine& line, const AskedOutputs& asked) {
  if (asked.data && asked.wheels) {
    return "the rows ask for wheels and for data, which would both go to --output; give each "
           "kind its own batch";
  }
  if (asked.data && IsDrawingFormat(line.format)) {
    return "--format " + *line.format +
           " is for the wheel; positions and aspects are written as csv or json";
  }
  if (!asked.wheels) return std::nullopt;
  // IsDrawingFormat is also false for an absent --format, which is accepted here, hence the
  // separate test.
  if (line.format && !IsDrawingFormat(line.format)) {
    return "--format " + *line.format + ": the wheel is drawn as svg, png or pdf";
  }
  // A wheel needs a named path, so "-" is refused like a missing --output; batch only changes the
  // wording.
  if (!line.output || *line.output == "-") {
    return asked.batch ? "the wheels are drawn one file per row into a folder: give --output "
                         "FOLDER"
                       : "the wheel is drawn into a file: give --output FILE";
  }
  return std::nullopt;
}

}  // namespace zg
