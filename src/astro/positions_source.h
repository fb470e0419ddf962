#pragma once
// The positions of the ten bodies at an instant, from one of the skies: the
// classic theory or the Swiss Ephemeris.  Everything after the positions (signs,
// chart, reading, aspects, ascendant table, pages) reads only the Ephemeris.
#include <string_view>

#include "astro/birth_data.h"
#include "astro/ephemeris.h"

namespace zg {

// The birth dates a sky computes for: its years, and whether February has 29
// days in leap years only (the Gregorian calendar) or in every year, as the
// classic dialogue has always taken it.
struct DateSpan {
  int firstYear;
  int lastYear;
  bool leapYearsOnly;
};
// The classic theory's century, and the span of the Swiss Ephemeris's files.
inline constexpr DateSpan CLASSIC_DATES{1900, 2000, false};
inline constexpr DateSpan TRUE_SKY_DATES{1800, 2399, true};

// How much of the Ephemeris a report reads: the apparent places and signs (the
// chart and the reading), those and the heliocentric places (the positions as
// data), or every figure of the data page.  A sky may leave the rest at zero.
enum class Figures { PLACES, PLACES_AND_HELIOCENTRIC, DATA_PAGE };

class PositionsSource {
 public:
  virtual ~PositionsSource() = default;
  // The sky's name as the command line gives it: "classic" or "true".
  virtual std::string_view Name() const = 0;
  // Whether the sky takes a time of birth; the classic theory is defined at 0 h UT.
  virtual bool TakesTime() const = 0;
  // The birth dates it computes for.
  virtual DateSpan Dates() const = 0;
  // The ephemeris for the birth date at its time (0 h UT without one), every
  // body placed in its sign, with at least the figures asked for.  A sky backed
  // by a library throws when it fails.
  virtual Ephemeris PositionsAt(const BirthData& birth, Figures figures) const = 0;
  // Fills in every body's daily motion for the ephemeris PositionsAt gave: the
  // classic theory by difference of its own positions a day apart, the true sky
  // from the library's speeds.
  virtual void AddDailyMotion(const BirthData& birth, Ephemeris& eph) const = 0;
  // Gives back what the sky keeps for the calling thread, as a thread that
  // computed with it ends; nothing else on the thread may ask the sky for
  // positions afterwards.  The classic theory keeps nothing.
  virtual void EndThreadUse() const {}
};

// The classic theory: ComputePositions, for 0 h UT of the date.
const PositionsSource& ClassicSky();

}  // namespace zg
