/*
 * Trims and collects a page's rows before joining them, because the empty rows at its bottom are
 * known only once the whole page has been read.
 */
#include "batch/screen_reading_text.h"

#include "devices/cp437.h"

namespace zg {
namespace {

std::string WithoutTrailingBlanks(std::string text) {
  // For a row of blanks alone npos + 1 wraps to 0, so the whole row is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

std::string ScreenReadingText(const std::vector<ScreenPage>& pages) {
  std::string text;
  for (const ScreenPage& page : pages) {
    if (!text.empty()) text += '\n';
    std::vector<std::string> rows;
    for (const std::string& row : page)
      rows.push_back(WithoutTrailingBlanks(ScreenTextToUtf8(row)));
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    for (const std::string& row : rows) text += row + '\n';
  }
  return text;
}

}  // namespace zg
