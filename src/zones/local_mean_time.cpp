#include "zones/local_mean_time.h"

#include <cmath>

namespace zg {
namespace {

// The Earth turns a degree in four minutes of time.
constexpr double SECONDS_PER_DEGREE = 240;

}  // namespace

int LocalMeanTimeOffset(double longitude) {
  return static_cast<int>(std::lround(longitude * SECONDS_PER_DEGREE));
}

}  // namespace zg
