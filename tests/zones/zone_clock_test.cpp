// The clock of a zone on a day of its history, measured against the system's
// own zdump: every reading the program finds is the offset and abbreviation
// zdump gives for that instant, and the hours that happened twice or never are
// found as zdump's transitions show them.
#include "zones/zone_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "support/run_tool.h"
#include "zones/local_mean_time.h"

namespace zg {
namespace {

struct Expected {
  long long offset;
  const char* abbreviation;
};

struct ZoneCase {
  const char* zone;
  CivilTime clock;
  ClockKind kind;
  std::vector<Expected> readings;  // the earlier instant first; before and after a gap
};

constexpr long long H = 3600;
constexpr long long M = 60;

const std::vector<ZoneCase>& Cases() {
  static const std::vector<ZoneCase> cases = {
      // Paris under the occupation: German summer time, then the war's end.
      {"Europe/Paris", {1940, 6, 14, 12 * H}, ClockKind::ONCE, {{1 * H, "WEST"}}},
      {"Europe/Paris", {1940, 6, 15, 12 * H}, ClockKind::ONCE, {{2 * H, "CEST"}}},
      {"Europe/Paris",
       {1942, 11, 2, 2 * H + 30 * M},
       ClockKind::TWICE,
       {{2 * H, "CEST"}, {1 * H, "CET"}}},
      {"Europe/Paris", {1944, 8, 25, 12 * H}, ClockKind::ONCE, {{2 * H, "WEMT"}}},
      {"Europe/Paris",
       {1945, 9, 16, 2 * H + 30 * M},
       ClockKind::TWICE,
       {{2 * H, "WEMT"}, {1 * H, "CET"}}},
      {"Europe/Paris",
       {1983, 9, 25, 2 * H + 30 * M},
       ClockKind::TWICE,
       {{2 * H, "CEST"}, {1 * H, "CET"}}},
      {"Europe/Paris",
       {1983, 3, 27, 2 * H + 30 * M},
       ClockKind::NEVER,
       {{1 * H, "CET"}, {2 * H, "CEST"}}},
      // Before standard time: the local mean time of Paris itself.
      {"Europe/Paris", {1880, 1, 1, 12 * H}, ClockKind::ONCE, {{9 * M + 21, "LMT"}}},
      // Amsterdam's offsets to the second, until the summer of 1937.
      {"Europe/Amsterdam", {1937, 1, 1, 12 * H}, ClockKind::ONCE, {{19 * M + 32, "AMT"}}},
      {"Europe/Amsterdam", {1937, 6, 1, 12 * H}, ClockKind::ONCE, {{H + 19 * M + 32, "NST"}}},
      {"Europe/Amsterdam", {1937, 7, 1, 12 * H}, ClockKind::ONCE, {{H + 20 * M, "+0120"}}},
      // Kyiv taken in 1941: from Moscow time to German time.
      {"Europe/Kyiv", {1941, 9, 19, 12 * H}, ClockKind::ONCE, {{3 * H, "MSK"}}},
      {"Europe/Kyiv", {1941, 9, 20, 12 * H}, ClockKind::ONCE, {{2 * H, "CEST"}}},
      // Nepal's quarter hour, since 1986.
      {"Asia/Kathmandu", {1985, 12, 31, 12 * H}, ClockKind::ONCE, {{5 * H + 30 * M, "+0530"}}},
      {"Asia/Kathmandu",
       {1986, 1, 1, 10 * M},
       ClockKind::NEVER,
       {{5 * H + 30 * M, "+0530"}, {5 * H + 45 * M, "+0545"}}},
      // Kolkata leaves Madras time for Indian standard time in 1906.
      {"Asia/Kolkata", {1905, 12, 31, 12 * H}, ClockKind::ONCE, {{5 * H + 21 * M + 10, "MMT"}}},
      {"Asia/Kolkata",
       {1906, 1, 1, 5 * M},
       ClockKind::NEVER,
       {{5 * H + 21 * M + 10, "MMT"}, {5 * H + 30 * M, "IST"}}},
      // The start and the end of summer time, north and south.
      {"America/New_York",
       {2010, 3, 14, 2 * H + 30 * M},
       ClockKind::NEVER,
       {{-5 * H, "EST"}, {-4 * H, "EDT"}}},
      {"America/New_York",
       {2010, 11, 7, 1 * H + 30 * M},
       ClockKind::TWICE,
       {{-4 * H, "EDT"}, {-5 * H, "EST"}}},
      {"Australia/Sydney",
       {2010, 4, 4, 2 * H + 30 * M},
       ClockKind::TWICE,
       {{11 * H, "AEDT"}, {10 * H, "AEST"}}},
      {"Australia/Sydney",
       {2010, 10, 3, 2 * H + 30 * M},
       ClockKind::NEVER,
       {{10 * H, "AEST"}, {11 * H, "AEDT"}}},
      {"America/Sao_Paulo", {2010, 1, 15, 12 * H}, ClockKind::ONCE, {{-2 * H, "-02"}}},
      // Long after the zone files' last transition: the rule that goes on.
      {"Europe/Paris", {2399, 7, 1, 12 * H}, ClockKind::ONCE, {{2 * H, "CEST"}}},
      {"Australia/Sydney", {2300, 1, 1, 12 * H}, ClockKind::ONCE, {{11 * H, "AEDT"}}},
  };
  return cases;
}

// One offset the zone had from an instant (seconds from 1970 in UT) on.
struct Transition {
  long long from;
  int offset;
  std::string abbreviation;
};

// "Fri Jun 14 21:59:59 1940" as seconds from 1970 in UT.
long long UtInstant(const std::string& text) {
  std::tm parts{};
  std::istringstream in(text);
  in >> std::get_time(&parts, "%a %b %d %H:%M:%S %Y");
  return static_cast<long long>(timegm(&parts));
}

// zdump -v's lines for the zone as the offsets in force from each instant on.
std::vector<Transition> ZdumpTransitions(const std::string& zone, int lastYear) {
  const testing::ToolResult result = testing::RunTool(
      {"zdump", "-v", "-c", "1800," + std::to_string(std::max(lastYear + 2, 2000)), zone});
  EXPECT_EQ(result.exitStatus, 0) << "zdump is needed (package libc-bin)";
  std::vector<Transition> transitions;
  std::istringstream lines(result.output);
  for (std::string line; std::getline(lines, line);) {
    // "ZONE  Fri Jun 14 21:59:59 1940 UT = Fri Jun 14 23:59:59 1940 WEST isdst=1 gmtoff=3600"
    const std::size_t ut = line.find(" UT = ");
    const std::size_t gmtoff = line.find("gmtoff=");
    if (ut == std::string::npos || gmtoff == std::string::npos) continue;
    const std::size_t start = line.find_first_not_of(' ', zone.size());
    const std::string local = line.substr(ut + 6, line.find(" isdst") - ut - 6);
    transitions.push_back({UtInstant(line.substr(start, ut - start)),
                           std::stoi(line.substr(gmtoff + 7)), local.substr(local.rfind(' ') + 1)});
  }
  return transitions;
}

// The offset zdump gives at an instant: the latest of its lines not after it.
Transition ZdumpAt(const std::vector<Transition>& transitions, long long instant) {
  Transition found = transitions.front();
  for (const Transition& t : transitions) {
    if (t.from <= instant) found = t;
  }
  return found;
}

long long AsUt(const CivilTime& clock) {
  std::tm parts{};
  parts.tm_year = clock.year - 1900;
  parts.tm_mon = clock.month - 1;
  parts.tm_mday = clock.day;
  return static_cast<long long>(timegm(&parts)) + clock.secondOfDay;
}

TEST(ZoneClockTest, HardCasesReadAsZdumpShowsThem) {
  for (const ZoneCase& c : Cases()) {
    const std::string what = std::string(c.zone) + " " + std::to_string(c.clock.year) + "-" +
                             std::to_string(c.clock.month) + "-" + std::to_string(c.clock.day) +
                             " +" + std::to_string(c.clock.secondOfDay) + "s";
    SCOPED_TRACE(what);
    const ZoneClock clock = ReadZoneClock(c.zone, c.clock);
    EXPECT_EQ(clock.kind, c.kind);
    ASSERT_EQ(clock.readings.size(), c.readings.size());
    for (std::size_t i = 0; i < c.readings.size(); ++i) {
      EXPECT_EQ(clock.readings[i].utcOffsetSeconds, c.readings[i].offset) << i;
      EXPECT_EQ(clock.readings[i].abbreviation, c.readings[i].abbreviation) << i;
    }
    // zdump's view of the same instants.
    const std::vector<Transition> transitions = ZdumpTransitions(c.zone, c.clock.year);
    ASSERT_FALSE(transitions.empty());
    for (const Expected& reading : c.readings) {
      const Transition then = ZdumpAt(transitions, AsUt(c.clock) - reading.offset);
      if (c.kind == ClockKind::NEVER) {
        EXPECT_NE(then.offset, reading.offset) << "the clock never read this there";
      } else {
        EXPECT_EQ(then.offset, reading.offset);
        EXPECT_EQ(then.abbreviation, reading.abbreviation);
      }
    }
    if (c.kind == ClockKind::NEVER) {
      // Before the gap the clock read as the first reading, after it as the second.
      const long long gapStart = AsUt(c.clock) - c.readings[1].offset;
      EXPECT_EQ(ZdumpAt(transitions, gapStart - 2 * H).offset, c.readings[0].offset);
      EXPECT_EQ(ZdumpAt(transitions, AsUt(c.clock) - c.readings[0].offset + 2 * H).offset,
                c.readings[1].offset);
    }
  }
}

TEST(ZoneClockTest, NamesThatAreNoZoneAndAMissingDatabaseAreRefused) {
  for (const char* name : {"Europe/Pariss", "Paris", "../../etc/passwd", "/etc/localtime",
                           "Europe/Paris ", "zone.tab", ""}) {
    SCOPED_TRACE(name);
    try {
      ReadZoneClock(name, {2010, 7, 20, 12 * H});
      ADD_FAILURE() << "taken";
    } catch (const ZoneError& error) {
      EXPECT_EQ(error.ExitStatus(), 2);
      EXPECT_NE(std::string(error.what()).find("not a zone of the time-zone database"),
                std::string::npos);
    }
  }
  setenv("TZDIR", "/nonexistent/zoneinfo", 1);
  try {
    ReadZoneClock("Europe/Paris", {2010, 7, 20, 12 * H});
    ADD_FAILURE() << "taken";
  } catch (const ZoneError& error) {
    EXPECT_EQ(error.ExitStatus(), 1);
    EXPECT_EQ(std::string(error.what()),
              "the time-zone database was not found in /nonexistent/zoneinfo; install it with: "
              "sudo apt install tzdata");
  }
  unsetenv("TZDIR");
}

TEST(ZoneClockTest, TheDatabaseNamesItsVersion) {
  const std::string version = ZoneDatabaseVersion();
  ASSERT_EQ(version.size(), 5u) << version;  // "2025b"
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(version[0])));
  EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(version[4])));
}

TEST(ZoneClockTest, LocalMeanTimeIsFourMinutesOfTimeADegree) {
  EXPECT_EQ(LocalMeanTimeOffset(0), 0);
  EXPECT_EQ(LocalMeanTimeOffset(2.3522), 9 * M + 25);              // Paris, 2.3522 E: 9 min 24.5 s
  EXPECT_EQ(LocalMeanTimeOffset(9.9937), 39 * M + 58);             // Ulm
  EXPECT_EQ(LocalMeanTimeOffset(-74.006), -(4 * H + 56 * M + 1));  // New York
  EXPECT_EQ(LocalMeanTimeOffset(180), 12 * H);
}

}  // namespace
}  // namespace zg
