// How long one run of the astronomy engine takes, beside its floor: the calls to
// the mathematical library that the same run makes, made on their own with the
// same arguments, and nothing else.  The floor is recorded from the engine's
// compiled code on every start of the benchmark (math_call_recorder.h), so it
// follows the code as it changes; the engine should spend little beyond it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "astro/positions.h"
#include "math_call_recorder.h"

namespace {

using zg::bench::MathCallRecorder;
using zg::bench::MathCalls;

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

const std::vector<zg::BirthData>& Dates() {
  static const std::vector<zg::BirthData> dates = CenturyOfDates();
  return dates;
}

void BM_ComputePositions(benchmark::State& state) {
  const std::vector<zg::BirthData>& dates = Dates();
  std::size_t next = 0;
  for (auto _ : state) {
    zg::Ephemeris eph = zg::ComputePositions(dates[next]);
    benchmark::DoNotOptimize(eph);
    next = (next + 1) % dates.size();
  }
}
BENCHMARK(BM_ComputePositions);

// The library calls of one ComputePositions for each date, recorded once.
const std::vector<MathCalls>& RecordedCalls() {
  static const std::vector<MathCalls> calls = [] {
    std::vector<MathCalls> byDate;
    MathCallRecorder recorder;
    for (const zg::BirthData& date : Dates()) {
      benchmark::DoNotOptimize(zg::ComputePositions(date));
      byDate.push_back(recorder.Take());
    }
    return byDate;
  }();
  return calls;
}

template <typename Call>
void ReplayEach(const std::vector<double>& arguments, Call call) {
  for (double x : arguments) call(x);
}

// One run's calls, each function's calls in the order the engine made them.  The
// arguments are the engine's own, so the library takes the same paths through
// its code as it does for the engine.
static_assert(zg::bench::MATH_FUNCTION_COUNT == 5, "every recorded function is replayed");
void Replay(const MathCalls& calls) {
  ReplayEach(calls[zg::bench::SIN], [](double x) { benchmark::DoNotOptimize(std::sin(x)); });
  ReplayEach(calls[zg::bench::COS], [](double x) { benchmark::DoNotOptimize(std::cos(x)); });
  ReplayEach(calls[zg::bench::SINCOS], [](double x) {
    double sine;
    double cosine;
    ::sincos(x, &sine, &cosine);
    benchmark::DoNotOptimize(sine);
    benchmark::DoNotOptimize(cosine);
  });
  ReplayEach(calls[zg::bench::TAN], [](double x) { benchmark::DoNotOptimize(std::tan(x)); });
  ReplayEach(calls[zg::bench::ATAN], [](double x) { benchmark::DoNotOptimize(std::atan(x)); });
}

// The number of calls of one function in one run, on average over the dates.
double CallsPerRun(const std::vector<MathCalls>& calls, zg::bench::MathFunction function) {
  double total = 0;
  for (const MathCalls& run : calls) total += static_cast<double>(run[function].size());
  return total / static_cast<double>(calls.size());
}

void BM_TranscendentalFloor(benchmark::State& state) {
  const std::vector<MathCalls>& calls = RecordedCalls();
  std::size_t next = 0;
  for (auto _ : state) {
    Replay(calls[next]);
    next = (next + 1) % calls.size();
  }
  state.counters["sin"] = CallsPerRun(calls, zg::bench::SIN);
  state.counters["cos"] = CallsPerRun(calls, zg::bench::COS);
  state.counters["sincos"] = CallsPerRun(calls, zg::bench::SINCOS);
  state.counters["tan"] = CallsPerRun(calls, zg::bench::TAN);
  state.counters["atan"] = CallsPerRun(calls, zg::bench::ATAN);
}
BENCHMARK(BM_TranscendentalFloor);

}  // namespace
