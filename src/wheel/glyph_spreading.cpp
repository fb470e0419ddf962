#include "wheel/glyph_spreading.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zg {
namespace {

constexpr double FULL_TURN = 360;

double Reduced(double degrees) {
  const double reduced = std::fmod(degrees, FULL_TURN);
  return reduced < 0 ? reduced + FULL_TURN : reduced;
}

// Least squares fit of a non-decreasing sequence to the values: blocks of
// values that fall are pooled into their mean until none does.
std::vector<double> NonDecreasingFit(const std::vector<double>& values) {
  struct Block {
    double sum;
    int count;
    double Mean() const { return sum / count; }
  };
  std::vector<Block> blocks;
  for (double value : values) {
    blocks.push_back({value, 1});
    while (blocks.size() > 1 && blocks[blocks.size() - 2].Mean() > blocks.back().Mean()) {
      const Block last = blocks.back();
      blocks.pop_back();
      blocks.back().sum += last.sum;
      blocks.back().count += last.count;
    }
  }
  std::vector<double> fit;
  for (const Block& block : blocks) fit.insert(fit.end(), block.count, block.Mean());
  return fit;
}

}  // namespace

std::vector<double> SpreadAround(const std::vector<double>& angles, double separation) {
  const std::size_t count = angles.size();
  if (count < 2) return angles;
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return angles[a] < angles[b]; });
  // The circle is cut in its widest gap, so that the glyphs either side of 0
  // degrees are neighbours on the line.
  std::size_t first = 0;
  double widest = -1;
  for (std::size_t k = 0; k < count; ++k) {
    const double from = angles[order[(k + count - 1) % count]];
    const double gap = Reduced(angles[order[k]] - from);
    const double wrapped = gap == 0 && k == 0 ? FULL_TURN : gap;
    if (wrapped > widest) {
      widest = wrapped;
      first = k;
    }
  }
  std::vector<double> shifted(count);
  const double start = angles[order[first]];
  for (std::size_t k = 0; k < count; ++k) {
    const double unrolled = start + Reduced(angles[order[(first + k) % count]] - start);
    shifted[k] = unrolled - static_cast<double>(k) * separation;
  }
  const std::vector<double> fit = NonDecreasingFit(shifted);
  std::vector<double> spread(count);
  for (std::size_t k = 0; k < count; ++k) {
    spread[order[(first + k) % count]] = Reduced(fit[k] + static_cast<double>(k) * separation);
  }
  return spread;
}

}  // namespace zg
