#pragma once
// The module's side of the true sky: the Swiss Ephemeris asked for the figures
// of the data page, as the library gives them.  The library keeps one state for
// the whole process, so the path of the last one made holds for all.
#include <array>
#include <string>

#include "sky/sky_module_interface.h"

namespace zg {

class SwissEphemeris {
 public:
  // Sets the library's path and finds out whether its files are there; without
  // them every later call uses the analytical theory.
  explicit SwissEphemeris(const std::string& ephemerisPath);
  bool HasFiles() const { return flags_ != ANALYTICAL; }

  // The figures at a Julian day in UT; throws std::runtime_error with the
  // library's message when it fails.
  ZgSkyFigures FiguresAt(double julianDayUt) const;

  // The geometric geocentric longitudes on the mean ecliptic and equinox of
  // date, in the figures' order: the quantity the classic theory computes, to
  // measure it by.
  std::array<double, ZG_SKY_ENTRIES> GeometricLongitudesAt(double julianDayUt) const;

  // "2.10.03", the library's version.
  static std::string Version();

 private:
  static constexpr int ANALYTICAL = 4;  // SEFLG_MOSEPH, kept out of the header
  int flags_;
};

}  // namespace zg
