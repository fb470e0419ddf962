// How long one run of the astronomy engine takes, beside the cost of only the
// transcendental function calls that one run makes: the engine should spend
// little beyond them.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "astro/positions.h"

namespace {

// Dates spread over the century, a little more than a month apart, so that every
// angle is met in every quadrant.
std::vector<zg::BirthData> CenturyOfDates() {
  constexpr int DATE_COUNT = 1024;
  constexpr int DAYS_PER_MONTH_LIMIT = 28;
  constexpr int MONTHS = 12;
  constexpr int FIRST_YEAR = 1900;
  constexpr int YEARS = 101;
  std::vector<zg::BirthData> dates;
  for (int i = 0; i < DATE_COUNT; ++i) {
    const int month = i % MONTHS + 1;
    const int year = FIRST_YEAR + (i * 37 / MONTHS) % YEARS;
    const int day = (i * 11) % DAYS_PER_MONTH_LIMIT + 1;
    dates.push_back(zg::BirthData{static_cast<float>(year), static_cast<float>(month),
                                  static_cast<float>(day), ""});
  }
  return dates;
}

void BM_ComputePositions(benchmark::State& state) {
  const std::vector<zg::BirthData> dates = CenturyOfDates();
  std::size_t next = 0;
  for (auto _ : state) {
    zg::Ephemeris eph = zg::ComputePositions(dates[next]);
    benchmark::DoNotOptimize(eph);
    next = (next + 1) % dates.size();
  }
}
BENCHMARK(BM_ComputePositions);

// The calls one ComputePositions makes, counted from the engine's object code (the
// compiler turns a sine and a cosine of one angle into a single sincos call):
//   Sun: 3 sin (equation of the centre), 1 cos (distance).
//   Moon: 9 + 1 sin (longitude terms, distance), 4 sincos (the longitude terms
//     whose angles the parallax shares), 1 cos (heliocentric distance).
//   Great inequality: 1 sin (2V), 3 sincos (S, V, Q).
//   Each of 8 planets: 6 sin (Kepler); 3 cos (radius vector, latitude, distance);
//     3 sincos (argument of latitude, inclination, elongation from the Sun);
//     1 tan and 4 atan (true anomaly, latitude, heliocentric and geocentric
//     quadrant angles); 3 sqrt (true anomaly, latitude, distance).
constexpr int PLANETS = 8;
constexpr int SINE_CALLS = 3 + 10 + 1 + PLANETS * 6;
constexpr int COSINE_CALLS = 1 + 1 + PLANETS * 3;
constexpr int SINCOS_CALLS = 4 + 3 + PLANETS * 3;
constexpr int TANGENT_CALLS = PLANETS * 1;
constexpr int ARCTANGENT_CALLS = PLANETS * 4;
constexpr int SQUARE_ROOT_CALLS = PLANETS * 3;
// Of those, the calls on small angles and quotients, which take the library's
// short paths: the Moon's parallax; each planet's latitude and inclination.
constexpr int SMALL_SINE_CALLS = 1;
constexpr int SMALL_COSINE_CALLS = PLANETS;
constexpr int SMALL_SINCOS_CALLS = PLANETS;
constexpr int SMALL_ARCTANGENT_CALLS = PLANETS;

// Arguments of the same kinds as the engine's: angles in radians within a turn
// (either sign takes the same path), small angles such as latitudes and
// inclinations, half angles for the tangent, quotients of any size and the small
// quotients of the latitudes for the arctangent, and positive sums for the square
// root.  They are drawn at random: the engine's arguments switch between the
// library's paths unpredictably, and an evenly stepped sequence would let the
// processor learn its branches.
constexpr int ARGUMENT_COUNT = 4096;
struct Arguments {
  std::array<double, ARGUMENT_COUNT> angle;
  std::array<double, ARGUMENT_COUNT> smallAngle;
  std::array<double, ARGUMENT_COUNT> halfAngle;
  std::array<double, ARGUMENT_COUNT> quotient;
  std::array<double, ARGUMENT_COUNT> smallQuotient;
  std::array<double, ARGUMENT_COUNT> positive;
};

Arguments MakeArguments() {
  Arguments a{};
  constexpr double TWO_PI = 6.283185307179586;
  constexpr double LARGEST_SMALL_ANGLE = 0.3;      // Pluto's inclination, radians
  constexpr double LARGEST_SMALL_QUOTIENT = 0.06;  // the other planets' sin i
  constexpr double UNIT_PER_53_BITS = 0x1.0p-53;
  std::mt19937_64 random(20240601);
  const auto fraction = [&random] {
    return static_cast<double>(random() >> 11) * UNIT_PER_53_BITS;
  };  // [0, 1)
  for (int i = 0; i < ARGUMENT_COUNT; ++i) {
    a.angle[i] = fraction() * TWO_PI;
    a.smallAngle[i] = fraction() * LARGEST_SMALL_ANGLE;
    a.halfAngle[i] = fraction() * TWO_PI / 2;
    a.quotient[i] = std::tan((fraction() - 0.5) * 3.1);
    a.smallQuotient[i] = (fraction() - 0.5) * 2 * LARGEST_SMALL_QUOTIENT;
    a.positive[i] = 0.01 + fraction() * 1500;
  }
  return a;
}

// One argument list read from a moving start, so that every run meets new values.
double Argument(const std::array<double, ARGUMENT_COUNT>& list, std::size_t next, int i) {
  return list[(next + i) % ARGUMENT_COUNT];
}

// The sine and cosine of one angle, written as the engine writes them, so that the
// compiler makes the same single sincos call.
void SineAndCosine(double x) {
  const double sine = std::sin(x);
  const double cosine = std::cos(x);
  benchmark::DoNotOptimize(sine);
  benchmark::DoNotOptimize(cosine);
}

void BM_TranscendentalFloor(benchmark::State& state) {
  static const Arguments args = MakeArguments();
  std::size_t next = 0;
  for (auto _ : state) {
    for (int i = 0; i < SINE_CALLS; ++i) {
      const auto& list = i < SMALL_SINE_CALLS ? args.smallAngle : args.angle;
      benchmark::DoNotOptimize(std::sin(Argument(list, next, i)));
    }
    for (int i = 0; i < COSINE_CALLS; ++i) {
      const auto& list = i < SMALL_COSINE_CALLS ? args.smallAngle : args.angle;
      benchmark::DoNotOptimize(std::cos(Argument(list, next + 7, i)));
    }
    for (int i = 0; i < SINCOS_CALLS; ++i) {
      const auto& list = i < SMALL_SINCOS_CALLS ? args.smallAngle : args.angle;
      SineAndCosine(Argument(list, next + 13, i));
    }
    for (int i = 0; i < TANGENT_CALLS; ++i) {
      benchmark::DoNotOptimize(std::tan(Argument(args.halfAngle, next, i)));
    }
    for (int i = 0; i < ARCTANGENT_CALLS; ++i) {
      const auto& list = i < SMALL_ARCTANGENT_CALLS ? args.smallQuotient : args.quotient;
      benchmark::DoNotOptimize(std::atan(Argument(list, next, i)));
    }
    for (int i = 0; i < SQUARE_ROOT_CALLS; ++i) {
      benchmark::DoNotOptimize(std::sqrt(Argument(args.positive, next, i)));
    }
    next = (next + SINE_CALLS) % ARGUMENT_COUNT;
  }
}
BENCHMARK(BM_TranscendentalFloor);

}  // namespace
