#pragma once
// The output the options menu offers, numbered as the menu shows it.
#include <cstdint>

namespace zg {

// The chosen output, 1..5; 0 before the menu has set it.
enum class ReportOption : std::int16_t {
  NONE = 0,  // not chosen yet
  FULL_REPORT = 1,
  STAR_CHART = 2,
  CHART_AND_READING = 3,
  READING = 4,
  READING_ON_SCREEN = 5,
};

}  // namespace zg
