/*
 * Indents a text by one blank fewer than its 1-based centred column.
 */
#include "reading/reading_fixture.h"

#include "ui/centered_text.h"

namespace zg::testing {

std::string Centred(const std::string& text) {
  return std::string(CentredColumn(static_cast<int>(text.size())) - 1, ' ') + text;
}

}  // namespace zg::testing
