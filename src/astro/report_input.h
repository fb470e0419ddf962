#pragma once
// What every report section reads: the birth data, the computed positions and
// the chosen output option.
#include <cstdint>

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

struct ReportInput {
  const BirthData& birth;
  const Ephemeris& ephemeris;
  ReportOption option;
};

}  // namespace zg
