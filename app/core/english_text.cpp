/*
 * Builds counts, lists and trimmed values for messages, keeping no state between calls.
 */
#include "core/english_text.h"

namespace zg {

std::string CountOf(long long count, std::string_view thing) {
  return std::to_string(count) + " " + std::string(thing) + (count == 1 ? "" : "s");
}

std::string ListOf(std::span<const std::string> items, std::string_view lastJoin) {
  std::string list;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) list += i + 1 == items.size() ? lastJoin : ", ";
    list += items[i];
  }
  return list;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  // A text of blanks alone ends here, because substr would throw on a start of npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace zg
