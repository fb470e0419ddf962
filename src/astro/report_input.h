#pragma once
// What every report section reads: the birth data and the positions computed for
// it, declared here because report, reading and session all read them.
#include "astro/birth_data.h"
#include "astro/ephemeris.h"

namespace zg {

struct ReportInput {
  const BirthData& birth;
  const Ephemeris& ephemeris;
};

}  // namespace zg
