/*
 * Runs whole dates through ComputePositions and judges the finished Ephemeris, first against a
 * known conjunction and the Sun and Moon entries, then in a sweep from 1900 to 2000. In the sweep,
 * Check tests the date, Sun and Moon fields and calls CheckBody for the ten bodies. Both return
 * text naming the first fault, so an empty string means success, and the sweep stops at the first
 * date that fails.
 */
#include "astro/positions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "astro/body_table.h"

namespace zg {
namespace {

Ephemeris On(float year, float month, float day) {
  return ComputePositions(BirthData{year, month, day, "TEST"});
}

// Angle from a to b, degrees, in (-180, 180].
double Separation(double a, double b) {
  // fmod keeps the sign of b - a and leaves less than one turn, so a single correction is enough:
  // from 350 to 10 it gives -340, then 20.
  double d = std::fmod(b - a, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

TEST(Positions, GreatConjunctionOfJupiterAndSaturnInLateMay2000) {
  // Jupiter overtook Saturn on 2000 May 28 in about 22.7 degrees of Taurus.
  const Ephemeris before = On(2000, 5, 24);
  const Ephemeris after = On(2000, 6, 2);
  // A negative separation puts Jupiter behind Saturn and a positive one ahead, so the change of
  // sign places the overtaking between the two dates.
  EXPECT_LT(Separation(before.bodies[SATURN].geoLongitude, before.bodies[JUPITER].geoLongitude), 0);
  EXPECT_GT(Separation(after.bodies[SATURN].geoLongitude, after.bodies[JUPITER].geoLongitude), 0);
  const Ephemeris day = On(2000, 5, 28);
  EXPECT_NEAR(day.bodies[JUPITER].geoLongitude, day.bodies[SATURN].geoLongitude, 0.3);
  EXPECT_NEAR(day.bodies[JUPITER].geoLongitude, 52.7, 0.5);
  EXPECT_EQ(day.bodies[JUPITER].sign, 2);
  EXPECT_EQ(day.bodies[SATURN].sign, 2);
}

TEST(Positions, SunAndMoonAreEnteredAsBodiesNineAndTen) {
  const Ephemeris eph = On(1969, 7, 20);
  EXPECT_EQ(eph.bodies[SUN].geoLongitude, eph.sunLongitude);
  EXPECT_EQ(eph.bodies[MOON].geoLongitude, eph.moonLongitude);
  EXPECT_EQ(eph.bodies[SUN].sign, 4);  // Cancer in late July
}

bool InRange(double value, double low, double high) {
  // Both limits are included, so callers that must exclude 360 test for it separately.
  return std::isfinite(value) && value >= low && value <= high;
}

int SignOf(double longitude) {
  // A longitude of exactly 360 would give 13; the minimum keeps it in sign 12. An ordinary 52.7
  // gives floor(1.76) + 1 = 2.
  return std::min(12, static_cast<int>(std::floor(longitude / 30)) + 1);
}

// Checks one body of a date; returns a description of the first fault, or "".
std::string CheckBody(const Ephemeris& eph, int b) {
  const Body& body = eph.bodies[b];
  const std::string which = std::string(BODY_TABLE[b].name) + " ";
  if (!InRange(body.geoLongitude, 0, 360)) return which + "geo longitude";
  // This has to come before the slot lookup, because the sign is used there as an index into
  // chartSlots.
  if (body.sign < 1 || body.sign > 12 || body.sign != std::floor(body.sign)) {
    return which + "sign";
  }
  if (body.sign != static_cast<float>(SignOf(body.geoLongitude)))
    return which + "sign of longitude";
  const auto& slots = eph.chartSlots[static_cast<int>(body.sign)];
  if (std::find(slots.begin(), slots.end(), BODY_TABLE[b].code) == slots.end()) {
    return which + "slot";
  }
  // The Sun and Moon come after Pluto and leave here, so the orbital checks below apply to
  // planets.
  if (b > PLUTO) return "";
  if (!InRange(body.helioLongitude, 0, 360)) return which + "helio longitude";
  if (!InRange(body.helioDistance, 0.3, 50)) return which + "helio distance";
  if (!InRange(body.geoDistance, 0.25, 51)) return which + "geo distance";
  // The latitude is in radians: 0.31 is about 17.8 degrees, just above the largest inclination
  // allowed below.
  if (!InRange(std::abs(body.helioLatitude), 0, 0.31)) return which + "helio latitude";
  if (!InRange(body.eccentricity, 0.006, 0.26)) return which + "eccentricity";
  if (!InRange(body.inclination, 0.7, 17.2)) return which + "inclination";
  if (!InRange(body.ascendingNode, 47, 135)) return which + "node";
  if (!InRange(body.meanLongitude, 0, 360) || body.meanLongitude == 360) return which + "L";
  if (!InRange(body.meanAnomaly, 0, 360) || body.meanAnomaly == 360) return which + "M";
  if (!InRange(body.trueAnomaly, 0, 360) || body.trueAnomaly == 360) return which + "nu";
  // E and u need only be finite; no range is imposed on them.
  if (!std::isfinite(body.eccentricAnomaly) || !std::isfinite(body.argumentOfLatitude))
    return which + "E or u";
  return "";
}

// Checks one date; returns a description of the first fault, or "" when all holds.
std::string Check(const Ephemeris& eph) {
  if (std::fmod(eph.julianDay, 1.0) != 0.5) return "julian day not at 0 h";
  if (!InRange(eph.julianCenturies, 0, 1.011)) return "T";
  if (!InRange(eph.sunLongitude, 0, 360)) return "sun longitude";
  // An exact 0 fails here while 360 passes, so a full turn must not be folded to 0.
  if (!InRange(eph.earthHelioLongitude, 1e-12, 360)) return "earth longitude";
  if (!InRange(eph.sunDistanceFromEarth, 0.983, 1.017)) return "sun distance";
  if (!InRange(eph.earthEccentricity, 0.0166, 0.0168)) return "earth eccentricity";
  if (!InRange(eph.moonLongitude, 0, 360)) return "moon longitude";
  if (!InRange(eph.moonPhaseAngle, 0, 360)) return "moon phase";
  if (!InRange(eph.moonDistanceFromEarth, 0.0023, 0.0028)) return "moon distance";
  if (!InRange(eph.moonHelioDistance, 0.98, 1.02)) return "moon helio distance";
  for (int b = MERCURY; b <= MOON; ++b) {
    if (std::string fault = CheckBody(eph, b); !fault.empty()) return fault;
  }
  // The inner planets never stray far from the Sun.
  if (std::abs(Separation(eph.sunLongitude, eph.bodies[MERCURY].geoLongitude)) > 28.5)
    return "Mercury elongation";
  if (std::abs(Separation(eph.sunLongitude, eph.bodies[VENUS].geoLongitude)) > 47.5)
    return "Venus elongation";
  return "";
}

TEST(Positions, EveryDateOfTheCenturyGivesFiniteValuesInRange) {
  constexpr int MONTH_DAYS[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int dates = 0;
  double previousJulianDay = 0;
  for (int year = 1900; year <= 2000; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= MONTH_DAYS[month - 1]; ++day) {
        const Ephemeris eph =
            On(static_cast<float>(year), static_cast<float>(month), static_cast<float>(day));
        const std::string fault = Check(eph);
        ASSERT_EQ(fault, "") << year << "-" << month << "-" << day;
        // 29 February of a common year repeats 1 March; otherwise each date is a day on.
        ASSERT_GE(eph.julianDay, previousJulianDay) << year << "-" << month << "-" << day;
        // previousJulianDay starts at 0 and the first date lies near 2.4 million, so that one step
        // gets extra room.
        ASSERT_LE(eph.julianDay, previousJulianDay + 1 + (dates == 0 ? 3e6 : 0));
        previousJulianDay = eph.julianDay;
        ++dates;
      }
    }
  }
  // Leap or not, a year counts 366 accepted dates, which makes 36966.
  EXPECT_EQ(dates, 101 * 366);
}

}  // namespace
}  // namespace zg
