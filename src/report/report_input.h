#pragma once
// What every report section reads: the birth data, the computed positions and
// the chosen output option.
#include <cstdint>
#include <string>

#include "astro/birth_data.h"
#include "astro/ephemeris.h"

namespace zg {

// The chosen output, 1..5; 0 before the menu has set it.
using ReportOption = std::int16_t;
constexpr ReportOption OPTION_FULL_REPORT = 1;
constexpr ReportOption OPTION_STAR_CHART = 2;
constexpr ReportOption OPTION_CHART_AND_ANALYSIS = 3;
constexpr ReportOption OPTION_ANALYSIS = 4;
constexpr ReportOption OPTION_ANALYSIS_ON_SCREEN = 5;

struct ReportInput {
  const BirthData& birth;
  const Ephemeris& ephemeris;
  ReportOption option;
};

// Day, month name and year as every birth-date line shows them: " 15 March  1955".
std::string BirthDateText(const BirthData& birth);

// The birth-date line of the chart, the data page and the ascendant page:
// "Birthdate: " and the birth-date text.
std::string BirthDateLine(const ReportInput& input);

}  // namespace zg
