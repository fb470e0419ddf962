#include "zones/zone_clock.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <mutex>
#include <optional>

namespace zg {
namespace {

constexpr const char* DEFAULT_FOLDER = "/usr/share/zoneinfo";
constexpr const char* FOLDER_VARIABLE = "TZDIR";
constexpr const char* ZONE_VARIABLE = "TZ";
// The text form of the database, whose first line names its version.
constexpr const char* VERSION_FILE = "tzdata.zi";
constexpr std::string_view VERSION_PREFIX = "# version ";
constexpr std::string_view FILE_MAGIC = "TZif";
constexpr const char* DATABASE_PACKAGE = "tzdata";

constexpr long long SECONDS_PER_HOUR = 3600;
constexpr long long SECONDS_PER_DAY = 86400;
// No zone's offset reaches a day, so every instant a clock time can stand for
// lies within a day of the clock time read as UT; the offsets of that stretch
// are sampled every hour, which no two transitions have ever come closer than.
constexpr int SAMPLED_HOURS = 26;

// The C library reads one zone at a time for the whole process, named by TZ; the
// lock keeps two threads from reading two zones at once.
std::mutex zoneLock;

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar, with
// 400-year eras of 146097 days counted from 1 March of year 0.
long long DaysFromCivil(int year, int month, int day) {
  constexpr int DAYS_PER_ERA = 146097;
  constexpr int YEARS_PER_ERA = 400;
  constexpr int DAYS_BEFORE_1970_IN_ERAS = 719468;  // from 0000-03-01
  constexpr int MONTHS_FROM_MARCH = 9;              // January is month 10 of the year before
  const int y = year - (month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - (YEARS_PER_ERA - 1)) / YEARS_PER_ERA;
  const int yearOfEra = y - era * YEARS_PER_ERA;
  const int shiftedMonth = month > 2 ? month - 3 : month + MONTHS_FROM_MARCH;
  // 153 days in every five months from March on, the month lengths' pattern.
  const int dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return static_cast<long long>(era) * DAYS_PER_ERA + dayOfEra - DAYS_BEFORE_1970_IN_ERAS;
}

std::string MissingDatabase(const std::string& folder) {
  return "the time-zone database was not found in " + folder +
         "; install it with: sudo apt install " + DATABASE_PACKAGE;
}

// A zone name is a path below the folder, made of letters, digits and "/_+-".
bool WellFormed(std::string_view zone) {
  if (zone.empty() || zone.front() == '/' || zone.find("..") != std::string_view::npos) {
    return false;
  }
  return std::all_of(zone.begin(), zone.end(), [](char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
           ch == '/' || ch == '_' || ch == '+' || ch == '-';
  });
}

// The zone's file begins with the magic of the compiled form.  The C library
// reads any other name as UT without a word, so the name is checked first.
bool IsZoneFile(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  std::ifstream file(path, std::ios::binary);
  std::string magic(FILE_MAGIC.size(), '\0');
  return file.read(magic.data(), static_cast<std::streamsize>(magic.size())) && magic == FILE_MAGIC;
}

void CheckZone(std::string_view zone) {
  const std::string folder = ZoneFolder();
  struct stat status {};
  if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
    throw ZoneError(1, MissingDatabase(folder));
  }
  if (!WellFormed(zone) || !IsZoneFile(folder + "/" + std::string(zone))) {
    throw ZoneError(2, "not a zone of the time-zone database in " + folder +
                           " (names such as Europe/Paris or America/New_York)");
  }
}

// TZ set to the zone for as long as it lives, under the lock, and set back after.
class ZoneInEffect {
 public:
  explicit ZoneInEffect(std::string_view zone) : lock_(zoneLock) {
    if (const char* before = std::getenv(ZONE_VARIABLE)) before_ = before;
    setenv(ZONE_VARIABLE, (":" + std::string(zone)).c_str(), 1);
    tzset();
  }
  ~ZoneInEffect() {
    if (before_) {
      setenv(ZONE_VARIABLE, before_->c_str(), 1);
    } else {
      unsetenv(ZONE_VARIABLE);
    }
    tzset();
  }
  ZoneInEffect(const ZoneInEffect&) = delete;
  ZoneInEffect& operator=(const ZoneInEffect&) = delete;

  // The reading of the zone's clock at an instant (seconds from 1970 in UT),
  // and whether the clock then showed the clock time asked about.
  static ClockReading ReadingAt(long long instant, std::tm& local) {
    const std::time_t when = static_cast<std::time_t>(instant);
    localtime_r(&when, &local);
    return ClockReading{static_cast<int>(local.tm_gmtoff),
                        local.tm_zone != nullptr ? local.tm_zone : ""};
  }

 private:
  std::lock_guard<std::mutex> lock_;
  std::optional<std::string> before_;
};

bool SameReading(const ClockReading& a, const ClockReading& b) {
  return a.utcOffsetSeconds == b.utcOffsetSeconds && a.abbreviation == b.abbreviation;
}

}  // namespace

std::string ZoneFolder() {
  const char* named = std::getenv(FOLDER_VARIABLE);
  return named != nullptr && *named != '\0' ? named : DEFAULT_FOLDER;
}

std::string ZoneDatabaseVersion() {
  std::ifstream file(ZoneFolder() + "/" + VERSION_FILE);
  std::string line;
  if (!std::getline(file, line) || line.rfind(VERSION_PREFIX, 0) != 0) return "unknown";
  return line.substr(VERSION_PREFIX.size());
}

ZoneClock ReadZoneClock(std::string_view zone, const CivilTime& clock) {
  CheckZone(zone);
  // The clock time read as if it were UT; an instant stands for it when the
  // zone's offset then brings the clock to it.
  const long long asUt =
      DaysFromCivil(clock.year, clock.month, clock.day) * SECONDS_PER_DAY + clock.secondOfDay;
  const ZoneInEffect inEffect(zone);
  std::vector<ClockReading> candidates;
  std::tm local{};
  for (int hour = -SAMPLED_HOURS; hour <= SAMPLED_HOURS; ++hour) {
    ClockReading reading = ZoneInEffect::ReadingAt(asUt + hour * SECONDS_PER_HOUR, local);
    if (std::none_of(candidates.begin(), candidates.end(),
                     [&](const ClockReading& seen) { return SameReading(seen, reading); })) {
      candidates.push_back(std::move(reading));
    }
  }
  // The instants of the candidates, the earliest (the largest lead) first.
  std::sort(candidates.begin(), candidates.end(), [](const ClockReading& a, const ClockReading& b) {
    return a.utcOffsetSeconds > b.utcOffsetSeconds;
  });
  ZoneClock result;
  for (const ClockReading& candidate : candidates) {
    const ClockReading then = ZoneInEffect::ReadingAt(asUt - candidate.utcOffsetSeconds, local);
    if (SameReading(then, candidate)) result.readings.push_back(candidate);
  }
  if (result.readings.size() == 1) return result;
  if (result.readings.size() >= 2) {
    result.kind = ClockKind::TWICE;
    result.readings.resize(2);
    return result;
  }
  // In a gap: before it the clock read as at the earliest instant, after it as at the latest.
  result.kind = ClockKind::NEVER;
  result.readings.push_back(
      ZoneInEffect::ReadingAt(asUt - candidates.front().utcOffsetSeconds, local));
  result.readings.push_back(
      ZoneInEffect::ReadingAt(asUt - candidates.back().utcOffsetSeconds, local));
  return result;
}

}  // namespace zg
