// The figures the data page prints, at five dates, to their last printed digit:
// a wrong coefficient or a changed step shows here as the field and the date it
// moved, before it shows as a changed page.  Single-precision fields are printed
// with all their digits and compare exactly; double fields printed with eight
// decimals compare to within half a unit of the eighth decimal.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "astro/body_table.h"
#include "astro/positions.h"

namespace zg {
namespace {

constexpr double HALF_EIGHTH_DECIMAL = 0.5e-8;

struct PrintedSun {
  float longitude;
  float distance;       // from the Earth
  double eccentricity;  // of the Earth's orbit
  int sign;
};

struct PrintedMoon {
  float longitude;
  float distance;        // from the Earth
  double longitudeCell;  // the longitude again, with eight decimals
  double helioDistance;
  float phaseAngle;
  int sign;
};

struct PrintedPlanet {
  float geoLongitude;
  float geoDistance;
  double helioLongitude;
  double helioDistance;
  double eccentricity;
  double inclination;
  double ascendingNode;
  int sign;
};

struct PrintedDate {
  int year, month, day;
  double julianDay;
  PrintedSun sun;
  PrintedMoon moon;
  std::array<PrintedPlanet, PLANET_COUNT> planets;  // Mercury .. Pluto
};

// Each date: year, month, day, Julian day; the Sun's longitude, distance, the
// Earth's eccentricity and the sign; the Moon's longitude, distance, longitude
// cell, distance from the Sun, phase angle and sign; then one row per planet,
// Mercury first: geocentric longitude, distance from the Earth, heliocentric
// longitude and distance, eccentricity, inclination, ascending node and sign.
// The figures were worked out apart from this code, from the theory's formulas.
// clang-format off
constexpr std::array<PrintedDate, 5> PRINTED_DATES = {{
    // 1900-01-01: the first date the entry accepts.
    {1900, 1, 1, 2415020.5,
     {280.1542053222656F, 0.9832519888877869F, 0.01675104, 10},
     {272.4297790527344F, 0.002464398974552751F, 272.42977225, 0.98080993, 172.2755584716797F, 10},
     {{
         {259.0011596679688F, 1.142215967178345F, 201.38062155, 0.42073905, 0.20561421, 7.00288103, 47.14596022, 9},
         {306.3819885253906F, 1.464480519294739F, 343.13624706, 0.72746033, 0.00682069, 3.39363101, 75.77965932, 11},
         {283.8645629882812F, 2.400838375091553F, 286.43143065, 1.42128866, 0.09331289, 1.85033299, 48.78645255, 10},
         {241.1509552001953F, 6.111565113067627F, 234.54913393, 5.38324470, 0.04833475, 1.30873592, 99.44342783, 9},
         {267.7232666015625F, 11.04342937469482F, 266.52055429, 10.08561274, 0.05589232, 2.49251895, 112.79042595, 9},
         {250.1241302490234F, 19.82520866394043F, 248.63854634, 18.98032664, 0.04634440, 0.77246401, 73.47711783, 9},
         {85.12847137451172F, 28.94771003723145F, 85.61709168, 29.89819430, 0.00897704, 1.77924187, 130.68140404, 3},
         {76.36239624023438F, 46.10933303833008F, 76.85278450, 46.99796162, 0.25023600, 17.16990000, 109.88562000, 3},
     }}},
    // 1903-03-01: the Moon's longitude folded up from below 0.
    {1903, 3, 1, 2416174.5,
     {339.2428588867188F, 0.9909163117408752F, 0.01674972, 12},
     {357.4550170898438F, 0.002611222444102168F, 357.45502541, 0.98843592, 198.2121734619141F, 12},
     {{
         {312.2907409667969F, 0.970747172832489F, 233.30774125, 0.45760022, 0.20561486, 7.00293980, 47.18340682, 11},
         {1.094563126564026F, 1.542338848114014F, 31.74767887, 0.72402867, 0.00681918, 3.39366279, 75.80809030, 1},
         {195.5656890869141F, 0.7497859001159668F, 174.78713504, 1.65508874, 0.09331580, 1.85031168, 48.81081188, 7},
         {332.1093444824219F, 5.991045951843262F, 330.70155984, 5.00944159, 0.04833994, 1.30855596, 99.47535568, 12},
         {304.3838195800781F, 10.79452991485596F, 301.13617099, 9.99749290, 0.05588140, 2.49239511, 112.81801422, 11},
         {265.2400512695312F, 19.4387092590332F, 262.39474721, 19.18928019, 0.04634356, 0.77248380, 73.49287445, 9},
         {90.89228820800781F, 29.54043579101562F, 92.65659410, 29.92012288, 0.00897724, 1.77894033, 130.71612492, 4},
         {78.73368072509766F, 46.38058471679688F, 79.95089178, 46.55232046, 0.25023600, 17.16990000, 109.88562000, 3},
     }}},
    // 1960-09-23: Pluto at the epoch of its uniform motion.
    {1960, 9, 23, 2437200.5,
     {179.9699249267578F, 1.003293871879578F, 0.01672561, 6},
     {204.79541015625F, 0.002547023817896843F, 204.79541114, 1.00098219, 204.8254852294922F, 7},
     {{
         {197.3416137695312F, 1.306954741477966F, 237.95039241, 0.46032600, 0.20562663, 7.00400426, 47.86574838, 7},
         {204.8367462158203F, 1.499722838401794F, 240.43200224, 0.72493259, 0.00679173, 3.39424142, 76.32624914, 7},
         {90.93915557861328F, 1.090463757514954F, 47.87918348, 1.46925052, 0.09336877, 1.84992774, 49.25463964, 4},
         {265.4858093261719F, 5.202577590942383F, 276.53096988, 5.22084553, 0.04843428, 1.30527837, 100.05720552, 9},
         {281.6748046875F, 9.81121826171875F, 287.27755135, 10.06282726, 0.05568224, 2.49013347, 113.32062100, 10},
         {143.7626190185547F, 19.24093627929688F, 141.92078482, 18.44098076, 0.04632829, 0.77285829, 73.78042022, 5},
         {217.4944915771484F, 31.16581916809082F, 218.64777833, 30.37663371, 0.00898088, 1.77344311, 131.34882924, 8},
         {156.7108001708984F, 34.55429840087891F, 156.01979171, 33.65634897, 0.25023600, 17.16990000, 109.88562000, 6},
     }}},
    // 1974-11-23: Uranus 0.00004 degrees into Scorpio.
    {1974, 11, 23, 2442374.5,
     {240.3118743896484F, 0.9874889850616455F, 0.01671966, 9},
     {341.8183898925781F, 0.002692618872970343F, 341.81839601, 0.98802611, 281.5065307617188F, 12},
     {{
         {225.6559906005859F, 1.263619303703308F, 186.59349734, 0.39778679, 0.20562952, 7.00426434, 48.03367413, 8},
         {244.4077453613281F, 1.707188606262207F, 249.98558923, 0.72566701, 0.00678499, 3.39438371, 76.45379741, 9},
         {227.5193176269531F, 2.522737979888916F, 219.53936616, 1.57502057, 0.09338180, 1.84983454, 49.36385424, 8},
         {338.6006774902344F, 4.730985164642334F, 349.94162856, 4.97031321, 0.04845745, 1.30447223, 100.20041956, 12},
         {108.5310974121094F, 8.347237586975098F, 103.85618496, 9.03522284, 0.05563316, 2.48957536, 113.44428440, 4},
         {210.0000305175781F, 19.32812881469727F, 208.45475505, 18.48239639, 0.04632454, 0.77295446, 73.85131170, 8},
         {248.9874420166016F, 31.33639717102051F, 249.26863837, 30.36092593, 0.00898178, 1.77208945, 131.50454749, 9},
         {188.3731994628906F, 31.36739349365234F, 186.86225667, 30.79378480, 0.25023600, 17.16990000, 109.88562000, 7},
     }}},
    // 2000-12-31: the last date the entry accepts.
    {2000, 12, 31, 2451909.5,
     {279.6244201660156F, 0.9833188652992249F, 0.01670869, 10},
     {336.6748352050781F, 0.002698692493140697F, 336.67483503, 0.98185102, 237.0504150390625F, 12},
     {{
         {282.6693725585938F, 1.426032185554504F, 289.38956599, 0.44893298, 0.20563485, 7.00474170, 48.34315743, 10},
         {325.8687133789062F, 0.8136396408081055F, 45.24028635, 0.72299007, 0.00677257, 3.39464582, 76.68889515, 11},
         {214.3552703857422F, 1.798023104667664F, 181.56168014, 1.64949345, 0.09340579, 1.84966412, 49.56512087, 8},
         {62.26455688476562F, 4.22852897644043F, 69.05697384, 5.04545227, 0.04850009, 1.30298703, 100.46437907, 3},
         {54.70132064819336F, 8.371607780456543F, 59.08321882, 9.09392530, 0.05554263, 2.48854523, 113.67216242, 2},
         {318.7998657226562F, 20.70937347412109F, 320.58363358, 19.95681600, 0.04631763, 0.77313583, 73.98209325, 11},
         {305.2263488769531F, 31.04788398742676F, 306.03346747, 30.16410685, 0.00898343, 1.76959388, 131.79154081, 11},
         {253.4384307861328F, 31.10244941711426F, 252.60190750, 30.23780610, 0.25023600, 17.16990000, 109.88562000, 9},
     }}},
}};
// clang-format on

void PrintTo(const PrintedDate& date, std::ostream* out) {
  *out << date.year << "-" << date.month << "-" << date.day;
}

class PrintedFigures : public ::testing::TestWithParam<PrintedDate> {};

TEST_P(PrintedFigures, AreTheEnginesFieldsToTheLastPrintedDigit) {
  const PrintedDate& want = GetParam();
  const Ephemeris eph =
      ComputePositions(BirthData{static_cast<float>(want.year), static_cast<float>(want.month),
                                 static_cast<float>(want.day), ""});
  EXPECT_EQ(eph.julianDay, want.julianDay);

  const Body& sun = eph.bodies[SUN];
  EXPECT_EQ(static_cast<float>(sun.geoLongitude), want.sun.longitude) << "Sun longitude";
  EXPECT_EQ(eph.sunDistanceFromEarth, want.sun.distance) << "Sun distance";
  EXPECT_NEAR(eph.earthEccentricity, want.sun.eccentricity, HALF_EIGHTH_DECIMAL);
  EXPECT_EQ(sun.sign, want.sun.sign) << "Sun sign";

  const Body& moon = eph.bodies[MOON];
  EXPECT_EQ(static_cast<float>(moon.geoLongitude), want.moon.longitude) << "Moon longitude";
  EXPECT_EQ(eph.moonDistanceFromEarth, want.moon.distance) << "Moon distance";
  EXPECT_NEAR(eph.moonLongitude, want.moon.longitudeCell, HALF_EIGHTH_DECIMAL);
  EXPECT_NEAR(eph.moonHelioDistance, want.moon.helioDistance, HALF_EIGHTH_DECIMAL);
  EXPECT_EQ(eph.moonPhaseAngle, want.moon.phaseAngle) << "Moon phase";
  EXPECT_EQ(moon.sign, want.moon.sign) << "Moon sign";

  for (int p = MERCURY; p <= PLUTO; ++p) {
    SCOPED_TRACE(std::string(BODY_TABLE[p].name));
    const Body& body = eph.bodies[p];
    const PrintedPlanet& planet = want.planets[p - MERCURY];
    EXPECT_EQ(static_cast<float>(body.geoLongitude), planet.geoLongitude) << "geocentric longitude";
    EXPECT_EQ(body.geoDistance, planet.geoDistance) << "distance from the Earth";
    EXPECT_NEAR(body.helioLongitude, planet.helioLongitude, HALF_EIGHTH_DECIMAL);
    EXPECT_NEAR(body.helioDistance, planet.helioDistance, HALF_EIGHTH_DECIMAL);
    EXPECT_NEAR(body.eccentricity, planet.eccentricity, HALF_EIGHTH_DECIMAL);
    EXPECT_NEAR(body.inclination, planet.inclination, HALF_EIGHTH_DECIMAL);
    EXPECT_NEAR(body.ascendingNode, planet.ascendingNode, HALF_EIGHTH_DECIMAL);
    EXPECT_EQ(body.sign, planet.sign) << "sign";
  }
}

std::string DateName(const ::testing::TestParamInfo<PrintedDate>& info) {
  const PrintedDate& d = info.param;
  return std::to_string(d.year) + "_" + std::to_string(d.month) + "_" + std::to_string(d.day);
}

INSTANTIATE_TEST_SUITE_P(AtFiveDates, PrintedFigures, ::testing::ValuesIn(PRINTED_DATES), DateName);

}  // namespace
}  // namespace zg
