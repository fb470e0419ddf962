#pragma once
// Printer bytes read back as lines: split at each CR LF, the ends left out; a text
// after the last line end (normally there is none) is the last line.
#include <string>
#include <vector>

#include "devices/control_characters.h"

namespace zg::testing {

inline std::vector<std::string> PrintedLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find(control::CR_LF, start)) != std::string::npos;
       start = end + control::CR_LF.size()) {
    lines.push_back(bytes.substr(start, end - start));
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

}  // namespace zg::testing
