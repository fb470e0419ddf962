/*
 * Gathers one body's differences date by date and reduces them to summary figures. Add stores the
 * wrapped difference and its date at the same index of two vectors and counts sign mismatches as
 * it goes; Summary works on a copy, so more dates can be added afterwards.
 */
#include "longitude_differences.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "astro/angles.h"
#include "astro/ephemeris.h"
#include "astro/sign_placement.h"

namespace zg {
namespace {

constexpr double PERCENTILE = 0.95;

}  // namespace

double WrapDegrees(double degrees) {
  // The remainder keeps the sign of degrees and stays within one turn, so a single correction
  // suffices: 190 becomes -170, and -180 becomes 180.
  double wrapped = std::fmod(degrees, FULL_TURN);
  if (wrapped > HALF_TURN) wrapped -= FULL_TURN;
  if (wrapped <= -HALF_TURN) wrapped += FULL_TURN;
  return wrapped;
}

int SignOfLongitude(double longitude) {
  // The clamp holds 360 in sign 12, where the formula alone gives 13.
  return std::clamp(static_cast<int>(std::floor(longitude / DEGREES_PER_SIGN)) + 1, 1, SIGN_COUNT);
}

void LongitudeDifferences::Add(double julianDay, double computed, double reference,
                               int computedSign, int referenceSign) {
  signed_.push_back(WrapDegrees(computed - reference));
  julianDays_.push_back(julianDay);
  if (computedSign != referenceSign) ++wrongSigns_;
}

DifferenceSummary LongitudeDifferences::Summary() const {
  DifferenceSummary summary;
  summary.dates = signed_.size();
  if (signed_.empty()) return summary;

  std::vector<double> absolute;
  absolute.reserve(signed_.size());
  double signedSum = 0;
  double absoluteSum = 0;
  for (std::size_t i = 0; i < signed_.size(); ++i) {
    const double size = std::fabs(signed_[i]);
    absolute.push_back(size);
    signedSum += signed_[i];
    absoluteSum += size;
    if (size > summary.maximumAbsolute) {
      summary.maximumAbsolute = size;
      summary.julianDayOfMaximum = julianDays_[i];
    }
  }
  // When every difference is zero the strict comparison above never succeeds, so the first date
  // added is taken.
  if (summary.maximumAbsolute == 0) summary.julianDayOfMaximum = julianDays_.front();

  // Nearest rank: the smallest value that at least 95 % of the dates do not exceed.
  const std::size_t rank =
      static_cast<std::size_t>(std::ceil(PERCENTILE * static_cast<double>(absolute.size())));
  // For 10 dates the rank is ceil(9.5) = 10, hence index 9; the early return for no dates keeps
  // rank - 1 from wrapping around.
  std::nth_element(absolute.begin(), absolute.begin() + static_cast<std::ptrdiff_t>(rank - 1),
                   absolute.end());
  summary.percentile95Absolute = absolute[rank - 1];

  const double count = static_cast<double>(summary.dates);
  summary.meanAbsolute = absoluteSum / count;
  summary.meanSigned = signedSum / count;
  summary.wrongSigns = wrongSigns_;
  summary.wrongSignShare = static_cast<double>(wrongSigns_) / count;
  return summary;
}

}  // namespace zg
