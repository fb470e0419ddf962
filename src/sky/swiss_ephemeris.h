#pragma once
// The module's side of the true sky: the Swiss Ephemeris asked for the figures
// of the data page, as the library gives them.  The library keeps one state per
// thread; the path of the last one made holds for every thread that computes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "sky/sky_module_interface.h"

namespace zg {

class SwissEphemeris {
 public:
  // Sets the library's path and finds out whether its files are there; without
  // the planets' file or the Moon's, every later call uses the analytical
  // theory for every body.  Throws std::runtime_error for a path longer than
  // the library takes, which it would drop for its own default folders.
  explicit SwissEphemeris(const std::string& ephemerisPath);
  bool HasFiles() const { return flags_ != ANALYTICAL; }
  // The files found, by name without their folder ("sepl_18.se1"); empty when
  // the library did not find one.
  const std::string& PlanetsFile() const { return planetsFile_; }
  const std::string& MoonFile() const { return moonFile_; }

  // The longest folder list the library takes: with its 256-byte buffers it
  // needs room for a separator and a file name after the folder, and it drops
  // a longer list silently (measured with 2.10.03: 242 bytes are taken, 243 not).
  static constexpr std::size_t LONGEST_PATH = 242;

  // The figures at a Julian day in UT up to the level asked for (ZG_SKY_PLACES,
  // ZG_SKY_HELIOCENTRIC or ZG_SKY_ORBITS); throws std::runtime_error with the
  // library's message when it fails.
  ZgSkyFigures FiguresAt(double julianDayUt, int level = ZG_SKY_ORBITS) const;

  // The geometric geocentric longitudes on the mean ecliptic and equinox of
  // date, in the figures' order: the quantity the classic theory computes, to
  // measure it by.
  std::array<double, ZG_SKY_ENTRIES> GeometricLongitudesAt(double julianDayUt) const;

  // Each body's apparent geocentric longitude's change, degrees a day, in the
  // figures' order.
  std::array<double, ZG_SKY_ENTRIES> SpeedsAt(double julianDayUt) const;

  // The houses of the system (the library's letter) at a Julian day in UT for a
  // place in degrees north and east; where the system cannot be drawn (within
  // the polar circles) the library's fall-back.  Throws std::runtime_error for
  // a system letter the library does not know.
  ZgHouseFigures HousesAt(double julianDayUt, double latitude, double longitude, int system) const;

  // "2.10.03", the library's version.
  static std::string Version();

  // Frees the buffers and closes the files the library keeps for the calling
  // thread (swe_close), which only that thread can do before it ends.  The other
  // threads go on as they were; a later call on this thread sets the path again,
  // since the library's manual asks for that after a close.
  static void EndUseOnThisThread();

 private:
  // Points the calling thread's state of the library at this one's files.
  void UseOnThisThread() const;

  static constexpr int ANALYTICAL = 4;  // SEFLG_MOSEPH, kept out of the header
  std::string ephemerisPath_;
  std::uint64_t generation_;
  int flags_;
  std::string planetsFile_;
  std::string moonFile_;
};

}  // namespace zg
