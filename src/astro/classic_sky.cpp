#include "astro/positions.h"
#include "astro/positions_source.h"

namespace zg {
namespace {

class Classic : public PositionsSource {
 public:
  std::string_view Name() const override { return "classic"; }
  bool TakesTime() const override { return false; }
  DateSpan Dates() const override { return CLASSIC_DATES; }
  Ephemeris PositionsAt(const BirthData& birth) const override { return ComputePositions(birth); }
};

}  // namespace

const PositionsSource& ClassicSky() {
  static const Classic classic;
  return classic;
}

}  // namespace zg
