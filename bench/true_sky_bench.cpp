// How long the true sky takes for one instant: the Swiss Ephemeris's figures at
// each level a report asks for (FiguresAt: the apparent places a chart needs,
// with the heliocentric places the positions print, or the data page's all),
// beside the geometric places the accuracy tool reads, for dates one after another and for dates
// spread over the century, where the library reads new stretches of its files.
#include <benchmark/benchmark.h>

#include <vector>

#include "sky/swiss_ephemeris.h"

namespace {

constexpr const char* SYSTEM_FILES = "/usr/share/libswe/ephe";
constexpr double FIRST_DAY = 2415020.5;  // 1900-01-01
constexpr int CENTURY_DAYS = 36890;
constexpr int DATE_COUNT = 1024;
constexpr int SPREAD_STEP = 7919;  // a prime: each next date years away

std::vector<double> Days(int step) {
  std::vector<double> days(DATE_COUNT);
  for (int i = 0; i < DATE_COUNT; ++i) days[i] = FIRST_DAY + (i * step) % CENTURY_DAYS;
  return days;
}

const zg::SwissEphemeris& Ephemeris() {
  static const zg::SwissEphemeris ephemeris(SYSTEM_FILES);
  return ephemeris;
}

// Arguments: the step between dates, and the level.
void BM_FiguresAt(benchmark::State& state) {
  const std::vector<double> days = Days(static_cast<int>(state.range(0)));
  const int level = static_cast<int>(state.range(1));
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Ephemeris().FiguresAt(days[next], level));
    next = (next + 1) % days.size();
  }
}
BENCHMARK(BM_FiguresAt)
    ->ArgsProduct({{1, SPREAD_STEP}, {ZG_SKY_PLACES, ZG_SKY_HELIOCENTRIC, ZG_SKY_ORBITS}});

void BM_GeometricLongitudesAt(benchmark::State& state) {
  const std::vector<double> days = Days(static_cast<int>(state.range(0)));
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Ephemeris().GeometricLongitudesAt(days[next]));
    next = (next + 1) % days.size();
  }
}
BENCHMARK(BM_GeometricLongitudesAt)->Arg(1)->Arg(SPREAD_STEP);

}  // namespace
