#pragma once
// What every report section reads: the birth data, the month names, the computed
// positions and the chosen output option.
#include <array>
#include <cstdint>
#include <string>

#include "astro/birth_data.h"
#include "astro/ephemeris.h"

namespace zg {

// The chosen output, 1..5; 0 before the menu has set it.
enum class ReportOption : std::int16_t {
  NONE = 0,  // not chosen yet
  FULL_REPORT = 1,
  STAR_CHART = 2,
  CHART_AND_ANALYSIS = 3,
  ANALYSIS = 4,
  ANALYSIS_ON_SCREEN = 5,
};

// Month names by number, 1 "January" .. 12 "December"; entry 0 is empty.
using MonthNames = std::array<std::string, 13>;

struct ReportInput {
  const BirthData& birth;
  const MonthNames& monthNames;
  const Ephemeris& ephemeris;
  ReportOption option;
};

}  // namespace zg
