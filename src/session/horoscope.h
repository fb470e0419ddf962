#pragma once
// All state of one horoscope.  A new value is made for every horoscope, so that
// nothing of the previous one can leak into the next.
#include "astro/birth_data.h"
#include "astro/ephemeris.h"
#include "astro/report_input.h"
#include "session/report_option.h"

namespace zg {

struct Horoscope {
  BirthData birth;
  ReportOption option = ReportOption::NONE;
  Ephemeris ephemeris;

  ReportInput Input() const { return ReportInput{birth, ephemeris}; }
};

}  // namespace zg
