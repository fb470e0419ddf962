#pragma once
// The on-screen reading as plain UTF-8 text, for standard output.
#include <string>
#include <vector>

#include "session/report_without_dialogue.h"

namespace zg {

// Each page's rows in order, without trailing blanks and without the empty rows
// at the bottom of the page; a blank line between pages.
std::string ScreenReadingText(const std::vector<ScreenPage>& pages);

}  // namespace zg
