#pragma once
// The product's name and its block-letter logo, and the month names as texts.
#include <array>
#include <string>
#include <string_view>

namespace zg {

constexpr std::string_view PRODUCT_NAME = "Zenithgram";
constexpr int LOGO_ROW_COUNT = 5;

// The product name in capital block letters, five character rows high.
extern const std::array<std::string_view, LOGO_ROW_COUNT> LOGO_ROWS;

// Month names by number, 1 "January" .. 12 "December"; entry 0 is empty.
using MonthNames = std::array<std::string, 13>;

// The constant month names (report/month_names.h) as texts, for a message that
// builds on them.
MonthNames LoadMonthNames();

}  // namespace zg
