#include "astro/positions.h"

namespace zg {

Ephemeris ComputePositions(const BirthData&) { return Ephemeris{}; }

}  // namespace zg
