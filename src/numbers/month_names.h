#pragma once
// The month names every printed birth date and the name entry show.
#include <array>
#include <string_view>

namespace zg {

// Month names by number, 1 "January" .. 12 "December"; entry 0 is empty.
inline constexpr std::array<std::string_view, 13> MONTH_NAMES = {
    "",     "January", "February",  "March",   "April",    "May",      "June",
    "July", "August",  "September", "October", "November", "December",
};

}  // namespace zg
