#pragma once
// What the program sets up at every start: the product name, its block-letter logo
// and the month names read from their stored list.
#include <array>
#include <string_view>

#include "report/report_input.h"

namespace zg {

constexpr std::string_view PRODUCT_NAME = "Zenithgram";
constexpr int LOGO_ROW_COUNT = 5;

// The product name in capital block letters, five character rows high.
extern const std::array<std::string_view, LOGO_ROW_COUNT> LOGO_ROWS;

// The month names, read entry by entry from the first entry of the stored list.
MonthNames LoadMonthNames();

}  // namespace zg
