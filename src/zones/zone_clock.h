#pragma once
// The clock of a time zone on a day of its history, from the system's time-zone
// database: which offsets from Universal Time a clock time had there, one as a
// rule, two in the hour the clocks went back, none in the hour they went forward.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zg {

// A clock time on a date of the proleptic Gregorian calendar.
struct CivilTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int secondOfDay = 0;  // 0..86399
};

// One way the zone's clock was read: its lead on UT and its abbreviation.
struct ClockReading {
  int utcOffsetSeconds = 0;
  std::string abbreviation;  // "CEST", "LMT", or "-03" where the database has no name
  // The zone's first reading, the local mean time of its main city.
  bool LocalMeanTime() const { return abbreviation == "LMT"; }
};

enum class ClockKind {
  ONCE,   // the one reading
  TWICE,  // two readings, the earlier instant first
  NEVER,  // the readings before and after the gap the clock time fell into
};

struct ZoneClock {
  ClockKind kind = ClockKind::ONCE;
  std::vector<ClockReading> readings;
};

// A zone name that is not in the database (exit status 2), or a database that
// is missing (exit status 1); the message says which and what to do.
class ZoneError : public std::runtime_error {
 public:
  ZoneError(int status, const std::string& message)
      : std::runtime_error(message), status_(status) {}
  int ExitStatus() const { return status_; }

 private:
  int status_;
};

// The readings of the zone's clock at the clock time.  Throws ZoneError.
ZoneClock ReadZoneClock(std::string_view zone, const CivilTime& clock);

// The database's version as its files name it, "2025b"; "unknown" when they do not.
std::string ZoneDatabaseVersion();

// The folder of the database: TZDIR, else /usr/share/zoneinfo.
std::string ZoneFolder();

}  // namespace zg
