#pragma once
// The product's name and its block-letter logo.
#include <array>
#include <string_view>

namespace zg {

constexpr std::string_view PRODUCT_NAME = "Zenithgram";
constexpr int LOGO_ROW_COUNT = 5;

// The product name in capital block letters, five character rows high.
extern const std::array<std::string_view, LOGO_ROW_COUNT> LOGO_ROWS;

}  // namespace zg
