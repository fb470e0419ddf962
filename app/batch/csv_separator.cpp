#include "batch/csv_separator.h"

#include <array>

namespace zg {
namespace {

struct Separator {
  char ch;
  std::string_view name;
};

// In the order of preference when a line holds more than one of them.
constexpr std::array<Separator, 3> SEPARATORS = {{
    {',', "comma"},
    {';', "semicolon"},
    {'\t', "tab"},
}};

// The first line with anything on it, without its line end.
std::string_view FirstLine(std::string_view text) {
  const std::size_t start = text.find_first_not_of("\r\n");
  if (start == std::string_view::npos) return {};
  text.remove_prefix(start);
  return text.substr(0, text.find('\n'));
}

}  // namespace

char HeaderSeparator(std::string_view text) {
  std::array<bool, SEPARATORS.size()> seen{};
  bool quoted = false;
  for (char ch : FirstLine(text)) {
    if (ch == '"') quoted = !quoted;
    if (quoted) continue;
    for (std::size_t i = 0; i < SEPARATORS.size(); ++i) seen[i] = seen[i] || ch == SEPARATORS[i].ch;
  }
  for (std::size_t i = 0; i < SEPARATORS.size(); ++i) {
    if (seen[i]) return SEPARATORS[i].ch;
  }
  return SEPARATORS[0].ch;
}

std::string_view SeparatorName(char separator) {
  for (const Separator& known : SEPARATORS) {
    if (known.ch == separator) return known.name;
  }
  return SEPARATORS[0].name;
}

}  // namespace zg
