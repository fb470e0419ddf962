#pragma once
// The positions of the ten bodies at an instant, from one of the skies: the
// classic theory or the Swiss Ephemeris.  Everything after the positions (signs,
// chart, reading, aspects, ascendant table, pages) reads only the Ephemeris.
#include <string_view>

#include "astro/birth_data.h"
#include "astro/ephemeris.h"

namespace zg {

class PositionsSource {
 public:
  virtual ~PositionsSource() = default;
  // The sky's name as the command line gives it: "classic" or "true".
  virtual std::string_view Name() const = 0;
  // Whether the sky takes a time of birth; the classic theory is defined at 0 h UT.
  virtual bool TakesTime() const = 0;
  // The ephemeris for the birth date at its time (0 h UT without one), every
  // body placed in its sign.  A sky backed by a library throws when it fails.
  virtual Ephemeris PositionsAt(const BirthData& birth) const = 0;
};

// The classic theory: ComputePositions, for 0 h UT of the date.
const PositionsSource& ClassicSky();

}  // namespace zg
