// One horoscope made without the dialogue, as a batch row makes it: the positions
// computed and the report's sections printed into a destination that only counts
// the bytes.  The batch needs at least 10,000 full reports a second on one core.
#include <benchmark/benchmark.h>

#include <string>

#include "session/report_without_dialogue.h"

namespace {

class CountingDestination : public zg::PrinterDestination {
 public:
  void Write(std::string_view bytes) override { bytes_ += bytes.size(); }
  std::size_t Bytes() const { return bytes_; }

 private:
  std::size_t bytes_ = 0;
};

// A date a little more than a month on from the last, over the whole century.
zg::BirthData NextDate(int i) {
  constexpr int MONTHS = 12;
  constexpr int DAYS = 28;
  constexpr int YEARS = 101;
  return zg::BirthData{static_cast<float>(1900 + (i * 37 / MONTHS) % YEARS),
                       static_cast<float>(i % MONTHS + 1), static_cast<float>((i * 11) % DAYS + 1),
                       "JANE DOE"};
}

void PrintedReport(benchmark::State& state, zg::ReportOption option) {
  CountingDestination paper;
  zg::Printer printer(paper, zg::PrinterHandOver::WHOLE_REPORTS);
  zg::UnwatchedPrinter unwatched(printer);
  int i = 0;
  for (auto _ : state) {
    const zg::Horoscope horoscope = zg::ComputedHoroscope(NextDate(i++), option);
    unwatched.Print(horoscope);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(paper.Bytes()));
}

void BM_FullReport(benchmark::State& state) { PrintedReport(state, zg::ReportOption::FULL_REPORT); }
void BM_StarChart(benchmark::State& state) { PrintedReport(state, zg::ReportOption::STAR_CHART); }

void BM_ScreenReading(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) {
    const zg::Horoscope horoscope =
        zg::ComputedHoroscope(NextDate(i++), zg::ReportOption::READING_ON_SCREEN);
    benchmark::DoNotOptimize(zg::ReadingPages(horoscope));
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_FullReport);
BENCHMARK(BM_StarChart);
BENCHMARK(BM_ScreenReading);
