#pragma once
// The small pieces of English that the program's messages are made of.
#include <span>
#include <string>
#include <string_view>

namespace zg {

// "1 report", "2 reports": the count and the thing, with an s unless the count is 1.
std::string CountOf(long long count, std::string_view thing);

// "a", "a and b", "a, b and c"; lastJoin is put before the last item (" and ", " or ").
std::string ListOf(std::span<const std::string> items, std::string_view lastJoin = " and ");

// The text without the blanks and tabs at either end.
std::string_view Trimmed(std::string_view text);

}  // namespace zg
