#include "astro/daily_motion.h"
#include "astro/positions.h"
#include "astro/positions_source.h"

namespace zg {
namespace {

class Classic : public PositionsSource {
 public:
  std::string_view Name() const override { return "classic"; }
  bool TakesTime() const override { return false; }
  DateSpan Dates() const override { return CLASSIC_DATES; }
  // The theory computes every figure in one pass, and costs too little to split.
  Ephemeris PositionsAt(const BirthData& birth, Figures /*figures*/) const override {
    return ComputePositions(birth);
  }
  void AddDailyMotion(const BirthData& birth, Ephemeris& eph) const override {
    AddClassicDailyMotion(birth, eph);
  }
};

}  // namespace

const PositionsSource& ClassicSky() {
  // Built on the first call; the returned reference stays valid until exit.
  static const Classic classic;
  return classic;
}

}  // namespace zg
