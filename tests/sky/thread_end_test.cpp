// A thread that ends its use of the library frees only its own state: it
// computes the same bits afterwards from the folders it was given, and the other
// threads, computing meanwhile, never notice.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "sky/swiss_ephemeris.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

constexpr const char* SYSTEM_FILES = "/usr/share/libswe/ephe";
// Apollo 11's landing.
constexpr double INSTANT = 2440423.34513889;
constexpr int ROUNDS = 20;

bool SameBits(const ZgSkyFigures& a, const ZgSkyFigures& b) {
  const auto bits = [](const ZgBodyFigures& body) {
    return std::array<std::uint64_t, 7>{std::bit_cast<std::uint64_t>(body.geoLongitude),
                                        std::bit_cast<std::uint64_t>(body.geoDistance),
                                        std::bit_cast<std::uint64_t>(body.helioLongitude),
                                        std::bit_cast<std::uint64_t>(body.helioDistance),
                                        std::bit_cast<std::uint64_t>(body.eccentricity),
                                        std::bit_cast<std::uint64_t>(body.inclination),
                                        std::bit_cast<std::uint64_t>(body.ascendingNode)};
  };
  for (int entry = 1; entry < ZG_SKY_ENTRIES; ++entry) {
    if (bits(a.bodies[entry]) != bits(b.bodies[entry])) return false;
  }
  return true;
}

// Without its files the library would read the ones in its own default folder
// once it forgot the folder it was given, and its figures would change.
TEST(ThreadEnd, AThreadComputesTheSameBitsAfterEndingItsUseOnTheFoldersItWasGiven) {
  const TemporaryFolder empty;
  for (const std::string& folders : {empty.Root(), std::string(SYSTEM_FILES)}) {
    const SwissEphemeris ephemeris(folders);
    std::thread([&] {
      const ZgSkyFigures before = ephemeris.FiguresAt(INSTANT);
      SwissEphemeris::EndUseOnThisThread();
      EXPECT_TRUE(SameBits(ephemeris.FiguresAt(INSTANT), before)) << folders;
      SwissEphemeris::EndUseOnThisThread();
    }).join();
  }
}

TEST(ThreadEnd, ThreadsEndingTheirUseLeaveTheThreadsStillComputingAsTheyWere) {
  const SwissEphemeris ephemeris(SYSTEM_FILES);
  ASSERT_TRUE(ephemeris.HasFiles()) << "install swe-basic-data";
  const ZgSkyFigures expected = ephemeris.FiguresAt(INSTANT);
  std::vector<std::thread> ending;
  ending.reserve(2);
  for (int thread = 0; thread < 2; ++thread) {
    ending.emplace_back([&] {
      for (int round = 0; round < ROUNDS; ++round) {
        EXPECT_TRUE(SameBits(ephemeris.FiguresAt(INSTANT), expected)) << round;
        SwissEphemeris::EndUseOnThisThread();
      }
    });
  }
  for (int round = 0; round < 2 * ROUNDS; ++round) {
    EXPECT_TRUE(SameBits(ephemeris.FiguresAt(INSTANT), expected)) << round;
  }
  for (std::thread& thread : ending) thread.join();
  EXPECT_TRUE(SameBits(ephemeris.FiguresAt(INSTANT), expected));
}

}  // namespace
}  // namespace zg
