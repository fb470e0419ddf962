// How far each sky's geocentric longitudes are from where the bodies really were:
// every date from 1900-01-01 to 2000-12-31 at 0 h UT.  Three tables, one line of
// figures per body:
//   1. the classic sky (ComputePositions) against ERFA on the mean ecliptic and
//      equinox of date, geometric;
//   2. the classic sky against the Swiss Ephemeris with its JPL-based files, in
//      the same frame, all ten bodies;
//   3. the true sky (the Swiss Ephemeris's apparent places, as its pages print
//      them) against ERFA's apparent places, the Sun to Neptune;
// and the dates whose signs differ between the classic and the true sky's pages.
//
//   accuracy_report [--light-time]
//
// --light-time takes each planet of the first table where it was when the light
// now seen left it; by default that reference is geometric, the quantity the
// classic theory computes.
#include <erfa.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "astro/body_table.h"
#include "astro/positions.h"
#include "delta_t.h"
#include "longitude_differences.h"
#include "reference_positions.h"
#include "sky/swiss_ephemeris.h"

namespace {

struct CalendarDate {
  int year;
  int month;
  int day;
};

constexpr CalendarDate FIRST_DATE = {1900, 1, 1};
constexpr CalendarDate LAST_DATE = {2000, 12, 31};
constexpr const char* SYSTEM_FILES = "/usr/share/libswe/ephe";

// The bodies in the order of the printed table.
constexpr std::array<zg::BodyIndex, zg::BODY_COUNT> TABLE_ORDER = {
    zg::SUN,     zg::MOON,   zg::MERCURY, zg::VENUS,   zg::MARS,
    zg::JUPITER, zg::SATURN, zg::URANUS,  zg::NEPTUNE, zg::PLUTO};

constexpr double PERCENT = 100.0;

double JulianDayAtMidnight(const CalendarDate& date) {
  double modifiedOrigin = 0;
  double modified = 0;
  eraCal2jd(date.year, date.month, date.day, &modifiedOrigin, &modified);
  return modifiedOrigin + modified;
}

CalendarDate DateOf(double julianDay) {
  CalendarDate date{};
  double fraction = 0;
  eraJd2cal(julianDay, 0, &date.year, &date.month, &date.day, &fraction);
  return date;
}

std::string IsoText(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// One body's longitude and sign on one date, or nothing for a body not compared.
struct Place {
  double longitude;
  int sign;
};
using Sky = std::array<std::optional<Place>, zg::BODY_COUNT + 1>;

// One table: the differences of a computed sky from a reference sky.
struct Table {
  std::array<zg::LongitudeDifferences, zg::BODY_COUNT + 1> bodies;
  std::array<bool, zg::BODY_COUNT + 1> compared{};
  int dates = 0;
  int datesWithAWrongSign = 0;  // at least one compared body in the other sign
  std::vector<std::pair<double, zg::BodyIndex>> otherSigns;  // each date and body

  void Add(double julianDay, const Sky& computed, const Sky& reference) {
    bool wrongSign = false;
    for (int b = zg::MERCURY; b <= zg::MOON; ++b) {
      if (!computed[b] || !reference[b]) continue;
      compared[b] = true;
      bodies[b].Add(julianDay, computed[b]->longitude, reference[b]->longitude, computed[b]->sign,
                    reference[b]->sign);
      if (computed[b]->sign == reference[b]->sign) continue;
      wrongSign = true;
      otherSigns.emplace_back(julianDay, static_cast<zg::BodyIndex>(b));
    }
    ++dates;
    if (wrongSign) ++datesWithAWrongSign;
  }
};

Sky SkyOfLongitudes(const std::array<std::optional<double>, zg::BODY_COUNT + 1>& longitudes) {
  Sky sky;
  for (int b = zg::MERCURY; b <= zg::MOON; ++b) {
    if (longitudes[b]) sky[b] = Place{*longitudes[b], zg::SignOfLongitude(*longitudes[b])};
  }
  return sky;
}

Sky ClassicSky(const zg::Ephemeris& eph) {
  Sky sky;
  for (int b = zg::MERCURY; b <= zg::MOON; ++b) {
    sky[b] = Place{eph.bodies[b].geoLongitude, static_cast<int>(eph.bodies[b].sign)};
  }
  return sky;
}

Sky SwissSky(const std::array<double, ZG_SKY_ENTRIES>& longitudes) {
  std::array<std::optional<double>, zg::BODY_COUNT + 1> all{};
  for (int b = zg::MERCURY; b <= zg::MOON; ++b) all[b] = longitudes[b];
  return SkyOfLongitudes(all);
}

Sky ApparentSwissSky(const ZgSkyFigures& figures) {
  std::array<double, ZG_SKY_ENTRIES> longitudes{};
  for (int b = zg::MERCURY; b <= zg::MOON; ++b) longitudes[b] = figures.bodies[b].geoLongitude;
  return SwissSky(longitudes);
}

// Keeps only the bodies the reference has, so that Pluto is left out of the
// comparisons with ERFA.
Sky Compared(Sky sky, const Sky& reference) {
  for (int b = zg::MERCURY; b <= zg::MOON; ++b) {
    if (!reference[b]) sky[b].reset();
  }
  return sky;
}

struct Measurement {
  Table classicAgainstErfa;
  Table classicAgainstSwiss;
  Table trueAgainstErfa;
  Table classicAgainstTrue;  // the signs of the two skies' pages
};

// Compares every date; throws when the program's Julian day for a date is not
// the reference's, since the comparison would then be of two different instants.
void Measure(zg::LightTime lightTime, const zg::SwissEphemeris& swiss, Measurement& m) {
  const double first = JulianDayAtMidnight(FIRST_DATE);
  const double last = JulianDayAtMidnight(LAST_DATE);
  for (double julianDay = first; julianDay <= last; julianDay += 1) {
    const CalendarDate date = DateOf(julianDay);
    const zg::Ephemeris eph = zg::ComputePositions(zg::BirthData{static_cast<float>(date.year),
                                                                 static_cast<float>(date.month),
                                                                 static_cast<float>(date.day), ""});
    if (eph.julianDay != julianDay) {
      throw std::runtime_error(IsoText(date) + ": the program's Julian day " +
                               std::to_string(eph.julianDay) + " is not " +
                               std::to_string(julianDay));
    }
    const double tt = zg::TerrestrialTime(julianDay);
    const Sky classic = ClassicSky(eph);
    const Sky erfa = SkyOfLongitudes(zg::ReferenceSkyAt(tt, lightTime).longitude);
    const Sky apparentErfa = SkyOfLongitudes(zg::ApparentReferenceSkyAt(tt).longitude);
    const Sky trueSky = ApparentSwissSky(swiss.FiguresAt(julianDay));
    m.classicAgainstErfa.Add(julianDay, Compared(classic, erfa), erfa);
    m.classicAgainstSwiss.Add(julianDay, classic, SwissSky(swiss.GeometricLongitudesAt(julianDay)));
    m.trueAgainstErfa.Add(julianDay, Compared(trueSky, apparentErfa), apparentErfa);
    m.classicAgainstTrue.Add(julianDay, classic, trueSky);
  }
}

// The figures to four decimals, or to six where they are that small.
void PrintFigures(const Table& table, const char* reference, int decimals = 4) {
  std::printf("%-8s %9s %9s %9s  %-10s %10s  %s\n", "Body", "mean |d|", "95% |d|", "max |d|",
              "max on", "mean d", "other sign");
  for (zg::BodyIndex b : TABLE_ORDER) {
    const std::string_view name = zg::BODY_TABLE[b].name;
    if (!table.compared[b]) {
      std::printf("%-8.*s not compared: %s\n", static_cast<int>(name.size()), name.data(),
                  reference);
      continue;
    }
    const zg::DifferenceSummary s = table.bodies[b].Summary();
    std::printf("%-8.*s %9.*f %9.*f %9.*f  %-10s %+10.*f  %5.2f%% (%zu)\n",
                static_cast<int>(name.size()), name.data(), decimals, s.meanAbsolute, decimals,
                s.percentile95Absolute, decimals, s.maximumAbsolute,
                IsoText(DateOf(s.julianDayOfMaximum)).c_str(), decimals, s.meanSigned,
                s.wrongSignShare * PERCENT, s.wrongSigns);
  }
  std::printf("\nDates with at least one compared body in another sign: %d of %d (%.2f%%)\n\n",
              table.datesWithAWrongSign, table.dates,
              PERCENT * table.datesWithAWrongSign / table.dates);
}

// Each date and body in another sign, four to a line.
void PrintOtherSigns(const Table& table) {
  constexpr int PER_LINE = 4;
  int shown = 0;
  for (const auto& [julianDay, body] : table.otherSigns) {
    const std::string_view name = zg::BODY_TABLE[body].name;
    const bool lineEnds =
        ++shown % PER_LINE == 0 || shown == static_cast<int>(table.otherSigns.size());
    std::printf("%s %-*.*s%s", IsoText(DateOf(julianDay)).c_str(), lineEnds ? 0 : 8,
                static_cast<int>(name.size()), name.data(), lineEnds ? "\n" : "  ");
  }
  std::printf("\n");
}

void PrintTables(const Measurement& m, zg::LightTime lightTime) {
  std::printf("Dates: %s to %s at 0 h UT, %d dates; ERFA at TT = UT + Delta T\n",
              IsoText(FIRST_DATE).c_str(), IsoText(LAST_DATE).c_str(), m.classicAgainstErfa.dates);
  std::printf("d = sky minus reference, degrees, wrapped into -180..180\n\n");

  std::printf("1. The classic sky (ComputePositions) against ERFA\n");
  std::printf("Frame: mean ecliptic and equinox of date (IAU 2006 precession; no nutation,\n");
  std::printf("no aberration); planets %s\n\n", lightTime == zg::LightTime::CORRECTED
                                                    ? "corrected for light-time"
                                                    : "geometric (no light-time)");
  PrintFigures(m.classicAgainstErfa,
               "ERFA has no model of it (eraPlan94 covers Mercury to Neptune)");

  std::printf("2. The classic sky against the Swiss Ephemeris %s (files based on JPL DE431)\n",
              zg::SwissEphemeris::Version().c_str());
  std::printf(
      "Frame: mean ecliptic and equinox of date, geometric (SEFLG_TRUEPOS, SEFLG_NONUT)\n\n");
  PrintFigures(m.classicAgainstSwiss, "");

  std::printf("3. The true sky (the Swiss Ephemeris's apparent places) against ERFA\n");
  std::printf("Frame: ecliptic and true equinox of date; ERFA with light-time, aberration\n");
  std::printf("(eraAb) and nutation (eraNut06a), no light deflection\n\n");
  PrintFigures(m.trueAgainstErfa, "ERFA has no model of it (eraPlan94 covers Mercury to Neptune)",
               6);
  std::printf("The dates and bodies:\n");
  PrintOtherSigns(m.trueAgainstErfa);

  std::printf("4. The classic sky against the true sky, as their pages print them at 0 h UT\n\n");
  PrintFigures(m.classicAgainstTrue, "");
}

}  // namespace

int main(int argc, char** argv) {
  zg::LightTime lightTime = zg::LightTime::GEOMETRIC;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--light-time") == 0) {
      lightTime = zg::LightTime::CORRECTED;
    } else {
      std::fprintf(stderr, "usage: accuracy_report [--light-time]\n");
      return 2;
    }
  }
  try {
    const zg::SwissEphemeris swiss(SYSTEM_FILES);
    if (!swiss.HasFiles()) {
      std::fprintf(stderr, "accuracy_report: no Swiss Ephemeris files in %s (swe-basic-data)\n",
                   SYSTEM_FILES);
      return 1;
    }
    Measurement measurement;
    Measure(lightTime, swiss, measurement);
    PrintTables(measurement, lightTime);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "accuracy_report: %s\n", error.what());
    return 1;
  }
  return 0;
}
