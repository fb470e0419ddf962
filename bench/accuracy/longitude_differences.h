#pragma once
// The differences between one body's computed and reference longitudes over many
// dates, and what they sum up to.
#include <cstddef>
#include <vector>

namespace zg {

// WrapDegrees: an angle in degrees brought into (-180, 180].
double WrapDegrees(double degrees);

// SignOfLongitude: the sign 1 Aries .. 12 Pisces that holds a longitude in
// [0, 360); a longitude on a boundary takes the higher sign, as the program's does.
int SignOfLongitude(double longitude);

struct DifferenceSummary {
  std::size_t dates = 0;
  double meanAbsolute = 0;          // degrees
  double percentile95Absolute = 0;  // degrees, the nearest-rank 95th percentile
  double maximumAbsolute = 0;       // degrees
  double julianDayOfMaximum = 0;    // the first date with the maximum
  double meanSigned = 0;            // degrees, computed minus reference
  std::size_t wrongSigns = 0;       // dates whose computed sign differs
  double wrongSignShare = 0;        // wrongSigns / dates
};

class LongitudeDifferences {
 public:
  // Add: one date's computed and reference longitudes (degrees) and signs.
  void Add(double julianDay, double computed, double reference, int computedSign,
           int referenceSign);
  // Summary: the figures over every date added; all zero when none was.
  DifferenceSummary Summary() const;

 private:
  std::vector<double> signed_;
  std::vector<double> julianDays_;
  std::size_t wrongSigns_ = 0;
};

}  // namespace zg
