#pragma once
// The program's side of the true sky: the sky module's figures as the Ephemeris
// every section reads, so that nothing after the positions knows which sky made
// them.
#include <memory>
#include <optional>
#include <string>

#include "astro/positions_source.h"
#include "sky/sky_module_interface.h"

namespace zg {

class TrueSky : public PositionsSource {
 public:
  // Opens the module on the folders of the library's files; throws
  // DeviceFailure when the module fails.
  TrueSky(const ZgSkyModule& module, std::string ephemerisPath);

  std::string_view Name() const override { return "true"; }
  bool TakesTime() const override { return true; }
  DateSpan Dates() const override { return TRUE_SKY_DATES; }
  // With a time and a place, the houses of the chosen system too.  Throws DeviceFailure
  // when the library cannot compute the instant.
  Ephemeris PositionsAt(const BirthData& birth, Figures needed) const override;
  // The library's speeds at the same instant; throws DeviceFailure.
  void AddDailyMotion(const BirthData& birth, Ephemeris& eph) const override;
  // The library's buffers and files of the calling thread freed.
  void EndThreadUse() const override { module_.endThreadUse(); }

  // The houses of a birth with a time and a place in a house system, by the
  // library's letter ('P' Placidus, 'K' Koch, 'O' Porphyry, 'R' Regiomontanus,
  // 'C' Campanus, 'E' equal, 'W' whole signs, ...); nothing without a time or a
  // place.  Throws DeviceFailure for a letter the library does not know.
  std::optional<Houses> HousesOf(const BirthData& birth, char system) const;

  // The house system of the pages when none is asked for.
  static constexpr char DEFAULT_HOUSE_SYSTEM = 'P';
  // The system PositionsAt draws the houses in, by the library's letter.
  void ChooseHouseSystem(char system) { houseSystem_ = system; }

  // Whether the library found its files; without them it uses its analytical theory.
  bool HasFiles() const { return hasFiles_; }
  const std::string& EphemerisPath() const { return ephemerisPath_; }
  // The files it found, by name; with a file missing every body is analytical.
  const std::string& PlanetsFile() const { return planetsFile_; }
  const std::string& MoonFile() const { return moonFile_; }

 private:
  const ZgSkyModule& module_;
  std::string ephemerisPath_;
  bool hasFiles_ = false;
  std::string planetsFile_;
  std::string moonFile_;
  char houseSystem_ = DEFAULT_HOUSE_SYSTEM;
};

// The ephemeris of the figures for a Julian day (UT), the sky named as given,
// every body placed in its sign.
Ephemeris EphemerisOfFigures(const ZgSkyFigures& figures, double julianDayUt, SkyKind sky);

// The Julian day (UT) of the birth date at its time, 0 h UT without one.
double JulianDayOfBirth(const BirthData& birth);

// The sky module from the program's module folder, opened on the folders the
// environment variable SE_EPHE_PATH names or else the system's.  Throws
// DeviceFailure naming the module when it or the library cannot be loaded, and
// naming the variable when the library cannot take its folders.
std::unique_ptr<TrueSky> LoadTrueSky();

// The line that says which files were not found and how to install them.
std::string MissingFilesNotice(const TrueSky& sky);

}  // namespace zg
