// How long one run of the astronomy engine takes, beside the cost of only the
// transcendental function calls that one run makes: the engine should spend
// little beyond them.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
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

// The calls one ComputePositions makes, counted from the engine:
//   Sun: 3 sin (equation of the centre), 1 cos (distance).
//   Moon: 13 + 1 sin (longitude terms, distance), 4 + 1 cos (parallax, helio distance).
//   Great inequality: 4 sin, 3 cos.
//   Each of 8 planets: 6 + 2 + 1 sin (Kepler, sin u and sin i, geocentric y),
//     1 + 2 + 2 + 2 cos (radius vector, cos u and cos i, cos beta and x,
//     distance), 1 tan, 4 atan (true anomaly, heliocentric and geocentric
//     quadrant angles, latitude), 3 sqrt (true anomaly, latitude, distance).
constexpr int PLANETS = 8;
constexpr int SINE_CALLS = 3 + 14 + 4 + PLANETS * 9;
constexpr int COSINE_CALLS = 1 + 5 + 3 + PLANETS * 7;
constexpr int TANGENT_CALLS = PLANETS * 1;
constexpr int ARCTANGENT_CALLS = PLANETS * 4;
constexpr int SQUARE_ROOT_CALLS = PLANETS * 3;

// Arguments of the same kind as the engine's: angles in radians over a few turns,
// half angles for the tangent, quotients of any size for the arctangent, and
// positive sums for the square root.
constexpr int ARGUMENT_COUNT = 4096;
struct Arguments {
  std::array<double, ARGUMENT_COUNT> angle;
  std::array<double, ARGUMENT_COUNT> halfAngle;
  std::array<double, ARGUMENT_COUNT> quotient;
  std::array<double, ARGUMENT_COUNT> positive;
};

Arguments MakeArguments() {
  Arguments a{};
  constexpr double TURNS = 2;
  constexpr double TWO_PI = 6.283185307179586;
  for (int i = 0; i < ARGUMENT_COUNT; ++i) {
    const double fraction = (i * 0.6180339887498949) - std::floor(i * 0.6180339887498949);
    a.angle[i] = fraction * TURNS * TWO_PI;
    a.halfAngle[i] = fraction * TWO_PI / 2;
    a.quotient[i] = std::tan((fraction - 0.5) * 3.1);
    a.positive[i] = 0.01 + fraction * 1500;
  }
  return a;
}

void BM_TranscendentalFloor(benchmark::State& state) {
  static const Arguments args = MakeArguments();
  std::size_t next = 0;
  for (auto _ : state) {
    for (int i = 0; i < SINE_CALLS; ++i) {
      benchmark::DoNotOptimize(std::sin(args.angle[(next + i) % ARGUMENT_COUNT]));
    }
    for (int i = 0; i < COSINE_CALLS; ++i) {
      benchmark::DoNotOptimize(std::cos(args.angle[(next + i + 7) % ARGUMENT_COUNT]));
    }
    for (int i = 0; i < TANGENT_CALLS; ++i) {
      benchmark::DoNotOptimize(std::tan(args.halfAngle[(next + i) % ARGUMENT_COUNT]));
    }
    for (int i = 0; i < ARCTANGENT_CALLS; ++i) {
      benchmark::DoNotOptimize(std::atan(args.quotient[(next + i) % ARGUMENT_COUNT]));
    }
    for (int i = 0; i < SQUARE_ROOT_CALLS; ++i) {
      benchmark::DoNotOptimize(std::sqrt(args.positive[(next + i) % ARGUMENT_COUNT]));
    }
    next = (next + SINE_CALLS) % ARGUMENT_COUNT;
  }
}
BENCHMARK(BM_TranscendentalFloor);

}  // namespace
