#pragma once
// When a destination that takes a batch's reports in groups writes the group it
// holds (or looks again at its path): once the group makes REPORT_GROUP_BYTES, or
// once its first report completed more than REPORT_GROUP_SECONDS before now.  A
// group is what a kill or a power cut may take, and big enough that the calls it
// saves per report no longer count.
#include <chrono>
#include <cstddef>

namespace zg {

inline constexpr std::size_t REPORT_GROUP_BYTES = std::size_t{256} * 1024;
inline constexpr std::chrono::seconds REPORT_GROUP_SECONDS{1};

inline bool ReportGroupIsDue(std::size_t bytes, std::chrono::steady_clock::time_point started,
                             std::chrono::steady_clock::time_point now) {
  return bytes >= REPORT_GROUP_BYTES || now - started > REPORT_GROUP_SECONDS;
}

}  // namespace zg
