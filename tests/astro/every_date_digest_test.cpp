// Every date the entry accepts, through the engine, folded into one digest of the
// exact bits of every field: a rewrite of the engine that should change nothing
// must leave it as it is.  When a change of the figures is intended, the golden
// printouts and the table of printed figures show what moved; the digest is then
// replaced by the new one that the failure prints.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "astro/positions.h"

namespace zg {
namespace {

constexpr std::uint64_t EXPECTED_DIGEST = 0xf8561192ab6411aa;

// Day limits as the entry accepts them: 29 February in every year.
constexpr int DAYS_IN_MONTH[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// FNV-1a over bytes, 64 bits.
class Digest {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * PRIME;
  }
  template <typename Number>
  void Add(Number number) {
    Add(&number, sizeof number);
  }
  void Add(std::string_view text) {
    Add(text.size());
    Add(text.data(), text.size());
  }
  std::uint64_t Value() const { return value_; }

 private:
  static constexpr std::uint64_t PRIME = 0x100000001b3;
  std::uint64_t value_ = 0xcbf29ce484222325;
};

void AddBody(Digest& digest, const Body& body) {
  for (double value : {body.geoLongitude, body.helioLongitude, body.helioDistance,
                       body.helioLatitude, body.trueAnomaly, body.eccentricAnomaly,
                       body.argumentOfLatitude, body.meanLongitude, body.semiMajorAxis,
                       body.eccentricity, body.inclination, body.ascendingNode, body.meanAnomaly}) {
    digest.Add(value);
  }
  digest.Add(body.sign);
  digest.Add(body.geoDistance);
}

void AddEphemeris(Digest& digest, const Ephemeris& eph) {
  for (double value :
       {eph.julianDay, eph.julianCenturies, eph.sunMeanLongitude, eph.sunMeanAnomaly,
        eph.earthEccentricity, eph.sunEquationOfCentre, eph.sunLongitude, eph.sunTrueAnomaly,
        eph.sunDistance, eph.earthHelioLongitude, eph.moonMeanLongitude, eph.moonMeanAnomaly,
        eph.moonElongation, eph.moonLongitude, eph.moonHelioDistance}) {
    digest.Add(value);
  }
  for (float value :
       {eph.sunDistanceFromEarth, eph.moonEccentricityFactor, eph.moonArgumentOfLatitude,
        eph.moonPhaseAngle, eph.moonParallax, eph.moonDistanceFromEarth}) {
    digest.Add(value);
  }
  for (int b = MERCURY; b <= MOON; ++b) AddBody(digest, eph.bodies[b]);
  for (int sign = 1; sign <= SIGN_COUNT; ++sign) {
    for (int slot = 1; slot <= SLOTS_PER_SIGN; ++slot) digest.Add(eph.chartSlots[sign][slot]);
  }
}

TEST(EveryDate, EngineGivesTheSameBitsAsBefore) {
  Digest digest;
  int dates = 0;
  for (int year = 1900; year <= 2000; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= DAYS_IN_MONTH[month]; ++day) {
        AddEphemeris(digest,
                     ComputePositions(BirthData{static_cast<float>(year), static_cast<float>(month),
                                                static_cast<float>(day), ""}));
        ++dates;
      }
    }
  }
  EXPECT_EQ(dates, 101 * 366);
  EXPECT_EQ(digest.Value(), EXPECTED_DIGEST) << std::hex << "digest 0x" << digest.Value();
}

}  // namespace
}  // namespace zg
