// How far the program's geocentric longitudes are from where the bodies really
// were: every date from 1900-01-01 to 2000-12-31 at 0 h UT, the program's
// ComputePositions against ERFA's Sun, Moon and planets on the mean ecliptic and
// equinox of date.  Prints one line of figures per body.
//
//   accuracy_report [--light-time]
//
// --light-time takes each planet where it was when the light now seen left it;
// by default the reference is geometric, the quantity the program computes.
#include <erfa.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "astro/body_table.h"
#include "astro/positions.h"
#include "delta_t.h"
#include "longitude_differences.h"
#include "reference_positions.h"

namespace {

struct CalendarDate {
  int year;
  int month;
  int day;
};

constexpr CalendarDate FIRST_DATE = {1900, 1, 1};
constexpr CalendarDate LAST_DATE = {2000, 12, 31};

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

struct Measurement {
  std::array<zg::LongitudeDifferences, zg::BODY_COUNT + 1> bodies;
  int dates = 0;
  int datesWithAWrongSign = 0;  // at least one compared body in the wrong sign
};

// Compares every date; returns false, with a message, when the program's Julian
// day for a date is not the reference's, since the comparison would then be of
// two different instants.
bool Measure(zg::LightTime lightTime, Measurement& measurement) {
  const double first = JulianDayAtMidnight(FIRST_DATE);
  const double last = JulianDayAtMidnight(LAST_DATE);
  for (double julianDay = first; julianDay <= last; julianDay += 1) {
    const CalendarDate date = DateOf(julianDay);
    const zg::Ephemeris eph = zg::ComputePositions(zg::BirthData{static_cast<float>(date.year),
                                                                 static_cast<float>(date.month),
                                                                 static_cast<float>(date.day), ""});
    if (eph.julianDay != julianDay) {
      std::fprintf(stderr, "accuracy_report: %s: the program's Julian day %.1f is not %.1f\n",
                   IsoText(date).c_str(), eph.julianDay, julianDay);
      return false;
    }
    const zg::ReferenceSky sky = zg::ReferenceSkyAt(zg::TerrestrialTime(julianDay), lightTime);
    bool wrongSign = false;
    for (int b = zg::MERCURY; b <= zg::MOON; ++b) {
      if (!sky.longitude[b]) continue;
      const double reference = *sky.longitude[b];
      const zg::Body& body = eph.bodies[b];
      const int computedSign = static_cast<int>(body.sign);
      const int referenceSign = zg::SignOfLongitude(reference);
      measurement.bodies[b].Add(julianDay, body.geoLongitude, reference, computedSign,
                                referenceSign);
      wrongSign = wrongSign || computedSign != referenceSign;
    }
    ++measurement.dates;
    if (wrongSign) ++measurement.datesWithAWrongSign;
  }
  return true;
}

void PrintTable(const Measurement& measurement, zg::LightTime lightTime) {
  std::printf("Geocentric ecliptic longitudes of ComputePositions against ERFA\n");
  std::printf("Dates: %s to %s at 0 h UT, %d dates; reference at TT = UT + Delta T\n",
              IsoText(FIRST_DATE).c_str(), IsoText(LAST_DATE).c_str(), measurement.dates);
  std::printf("Frame: mean ecliptic and equinox of date (IAU 2006 precession; no nutation,\n");
  std::printf("no aberration); planets %s\n", lightTime == zg::LightTime::CORRECTED
                                                  ? "corrected for light-time"
                                                  : "geometric (no light-time)");
  std::printf("d = program minus reference, degrees, wrapped into -180..180\n\n");
  std::printf("%-8s %9s %9s %9s  %-10s %9s  %s\n", "Body", "mean |d|", "95% |d|", "max |d|",
              "max on", "mean d", "wrong sign");
  for (zg::BodyIndex b : TABLE_ORDER) {
    const std::string_view name = zg::BODY_TABLE[b].name;
    if (!zg::HasReference(b)) {
      std::printf(
          "%-8.*s not compared: ERFA has no model of it (eraPlan94 covers Mercury "
          "to Neptune)\n",
          static_cast<int>(name.size()), name.data());
      continue;
    }
    const zg::DifferenceSummary s = measurement.bodies[b].Summary();
    std::printf("%-8.*s %9.4f %9.4f %9.4f  %-10s %+9.4f  %5.2f%% (%zu)\n",
                static_cast<int>(name.size()), name.data(), s.meanAbsolute, s.percentile95Absolute,
                s.maximumAbsolute, IsoText(DateOf(s.julianDayOfMaximum)).c_str(), s.meanSigned,
                s.wrongSignShare * PERCENT, s.wrongSigns);
  }
  std::printf("\nDates with at least one compared body in the wrong sign: %d of %d (%.2f%%)\n",
              measurement.datesWithAWrongSign, measurement.dates,
              PERCENT * measurement.datesWithAWrongSign / measurement.dates);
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
    Measurement measurement;
    if (!Measure(lightTime, measurement)) return 1;
    PrintTable(measurement, lightTime);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "accuracy_report: %s\n", error.what());
    return 1;
  }
  return 0;
}
