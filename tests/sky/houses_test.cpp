// The houses of the sky module against the library reached another way: the
// houses of the sidereal angle and the obliquity (swe_houses_armc), from the
// sidereal time and the nutation the library gives for the same instant.  Births
// from latitude 60 south to 66 north, and polar ones, where Placidus fails.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>

#include "sky/swiss_ephemeris.h"

namespace zg {
namespace {

constexpr const char* SYSTEM_FILES = "/usr/share/libswe/ephe";
constexpr double TOLERANCE = 0.001;  // degrees

double Wrapped(double degrees) { return std::remainder(degrees, 360.0); }

struct Birth {
  int year, month, day;
  double hourUt;
  double latitude, longitude;
};

// Twenty-four births over the inhabited latitudes and the whole day.
constexpr Birth BIRTHS[] = {
    {2010, 7, 20, 12.25, 48.39841, 9.99155},   // Ulm
    {1955, 3, 5, 6.5, 51.5085, -0.1257},       // London
    {1969, 7, 20, 20.3, 28.5729, -80.649},     // Cape Canaveral
    {1800, 1, 1, 0.0, 59.9386, 30.3141},       // Saint Petersburg
    {2399, 12, 31, 23.9, -33.8679, 151.2073},  // Sydney
    {1983, 9, 25, 0.5, 48.8534, 2.3488},       // Paris
    {1937, 6, 1, 10.67, 52.374, 4.8897},       // Amsterdam
    {1941, 9, 19, 9.0, 50.4547, 30.5238},      // Kyiv
    {1986, 1, 1, 18.25, 27.7017, 85.3206},     // Kathmandu
    {1906, 1, 1, 3.0, 22.5626, 88.363},        // Kolkata
    {2024, 2, 29, 15.75, -22.9064, -43.1822},  // Rio de Janeiro
    {2001, 9, 11, 12.77, 40.7143, -74.006},    // New York
    {1888, 8, 8, 8.8, -54.8019, -68.303},      // Ushuaia
    {2050, 6, 21, 11.0, -60.0, -45.0},         // the South Orkney Islands' latitude
    {2100, 12, 21, 3.3, 64.1355, -21.8954},    // Reykjavik
    {1999, 8, 11, 11.05, 65.5, 25.0},          // near the Arctic circle
    {2010, 3, 21, 0.0, 66.0, 15.0},
    {1850, 4, 1, 17.5, 0.0, 0.0},             // the equator at Greenwich
    {1912, 4, 15, 5.3, 41.7666, -50.2333},    // the North Atlantic
    {2075, 10, 5, 21.2, -41.2866, 174.7756},  // Wellington
    {1961, 4, 12, 6.12, 51.27, 45.99},        // Saratov
    {2200, 1, 1, 12.0, 35.6895, 139.6917},    // Tokyo
    {1870, 6, 30, 22.45, -1.2833, 36.8167},   // Nairobi
    {2300, 5, 5, 9.9, 19.4285, -99.1277},     // Mexico City
};

struct Reference {
  double ascendant;
  double midheaven;
};

// The library's houses of the sidereal angle: the apparent sidereal time at
// Greenwich plus the east longitude, with the true obliquity of the date.
Reference ReferenceHouses(double julianDayUt, double latitude, double longitude) {
  char message[AS_MAXCH] = "";
  const double julianDayTt = julianDayUt + swe_deltat_ex(julianDayUt, SEFLG_SWIEPH, message);
  double nutation[6] = {};
  swe_calc(julianDayTt, SE_ECL_NUT, 0, nutation, message);
  const double armc = std::fmod(swe_sidtime(julianDayUt) * 15 + longitude + 360, 360);
  double cusps[13] = {};
  double angles[10] = {};
  swe_houses_armc(armc, latitude, nutation[0], 'P', cusps, angles);
  return {angles[SE_ASC], angles[SE_MC]};
}

TEST(HousesTest, AscendantAndMidheavenAgreeWithTheLibrarysSiderealAngle) {
  const SwissEphemeris ephemeris(SYSTEM_FILES);
  ASSERT_TRUE(ephemeris.HasFiles()) << "install swe-basic-data";
  for (const Birth& b : BIRTHS) {
    SCOPED_TRACE(std::to_string(b.year) + "-" + std::to_string(b.month) + "-" +
                 std::to_string(b.day) + " at " + std::to_string(b.latitude));
    const double julianDay = swe_julday(b.year, b.month, b.day, b.hourUt, SE_GREG_CAL);
    const ZgHouseFigures houses = ephemeris.HousesAt(julianDay, b.latitude, b.longitude, 'P');
    const Reference reference = ReferenceHouses(julianDay, b.latitude, b.longitude);
    EXPECT_NEAR(Wrapped(houses.ascendant - reference.ascendant), 0, TOLERANCE);
    EXPECT_NEAR(Wrapped(houses.midheaven - reference.midheaven), 0, TOLERANCE);
    EXPECT_EQ(houses.drawnSystem, 'P');
    EXPECT_STREQ(houses.drawnName, "Placidus");
    // The first cusp of Placidus is the ascendant, the tenth the midheaven.
    EXPECT_DOUBLE_EQ(houses.cusps[1], houses.ascendant);
    EXPECT_DOUBLE_EQ(houses.cusps[10], houses.midheaven);
  }
}

TEST(HousesTest, WithinThePolarCirclesTheFallBackIsNamed) {
  const SwissEphemeris ephemeris(SYSTEM_FILES);
  const double julianDay = swe_julday(2010, 7, 20, 12, SE_GREG_CAL);
  for (double latitude : {70.0, -75.0, 89.9}) {
    SCOPED_TRACE(latitude);
    const ZgHouseFigures placidus = ephemeris.HousesAt(julianDay, latitude, 20, 'P');
    EXPECT_EQ(placidus.drawnSystem, 'O');
    EXPECT_STREQ(placidus.drawnName, "Porphyry");
    // The angles stand whatever the system.
    const Reference reference = ReferenceHouses(julianDay, latitude, 20);
    EXPECT_NEAR(Wrapped(placidus.ascendant - reference.ascendant), 0, TOLERANCE);
    EXPECT_NEAR(Wrapped(placidus.midheaven - reference.midheaven), 0, TOLERANCE);
    // Whole signs can be drawn anywhere.
    const ZgHouseFigures whole = ephemeris.HousesAt(julianDay, latitude, 20, 'W');
    EXPECT_EQ(whole.drawnSystem, 'W');
    EXPECT_EQ(std::fmod(whole.cusps[1], 30.0), 0.0);
  }
  // A letter the library does not know, and its 36 sectors, which are no twelve houses.
  EXPECT_THROW(ephemeris.HousesAt(julianDay, 48, 10, 'Z'), std::runtime_error);
  EXPECT_THROW(ephemeris.HousesAt(julianDay, 48, 10, 'G'), std::runtime_error);
}

}  // namespace
}  // namespace zg
