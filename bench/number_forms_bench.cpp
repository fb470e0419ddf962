// The number forms a report prints most: the picture cells of the data tables,
// the short form of fractional figures and the items of whole numbers, each on a
// spread of values like the report's own.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <vector>

#include "numbers/number_format.h"
#include "numbers/picture_text.h"

namespace {

// A power of two, so that stepping through the values costs no division.
constexpr std::size_t VALUE_COUNT = 1024;

// Angles, distances and small quantities of either sign, as the tables hold them.
std::vector<double> TableFigures() {
  std::mt19937_64 random(4711);
  std::uniform_real_distribution<double> angle(0.0, 360.0);
  std::uniform_real_distribution<double> distance(0.3, 40.0);
  std::uniform_real_distribution<double> small(-0.1, 0.1);
  std::vector<double> values;
  while (values.size() < VALUE_COUNT)
    values.insert(values.end(), {angle(random), distance(random), small(random)});
  return values;
}

// Longitudes held as floats, and Julian days at noon or midnight.
std::vector<double> FractionalFigures() {
  std::mt19937_64 random(4712);
  std::uniform_real_distribution<double> angle(0.0, 360.0);
  std::uniform_int_distribution<int> day(2415020, 2451910);
  std::vector<double> values;
  while (values.size() < VALUE_COUNT) {
    values.push_back(static_cast<float>(angle(random)));
    values.push_back(day(random) + 0.5);
  }
  return values;
}

// Hours, days and years.
std::vector<double> WholeFigures() {
  std::mt19937_64 random(4713);
  std::uniform_int_distribution<int> hour(0, 24);
  std::uniform_int_distribution<int> year(1900, 2000);
  std::vector<double> values;
  while (values.size() < VALUE_COUNT) {
    values.push_back(hour(random));
    values.push_back(year(random));
  }
  return values;
}

template <typename Form>
void Convert(benchmark::State& state, std::vector<double> values, Form form) {
  values.resize(VALUE_COUNT);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(form(values[i]));
    i = (i + 1) & (VALUE_COUNT - 1);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_PictureText(benchmark::State& state) {
  Convert(state, TableFigures(), [](double value) { return zg::PictureText(value); });
}
void BM_ShortFormFraction(benchmark::State& state) {
  Convert(state, FractionalFigures(), [](double value) { return zg::ShortForm(value); });
}
void BM_NumberItemWhole(benchmark::State& state) {
  Convert(state, WholeFigures(), [](double value) { return zg::NumberItem(value); });
}

}  // namespace

BENCHMARK(BM_PictureText);
BENCHMARK(BM_ShortFormFraction);
BENCHMARK(BM_NumberItemWhole);
