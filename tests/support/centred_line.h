#pragma once
// A text as a printer or screen line centred by the shared rule, for the
// expectations of the tests of printed pages.
#include <string>

#include "ui/centered_text.h"

namespace zg::testing {

inline std::string Centred(const std::string& text) {
  return std::string(CentredColumn(static_cast<int>(text.size())) - 1, ' ') + text;
}

}  // namespace zg::testing
