#include "batch/positions_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "astro/body_table.h"
#include "astro/daily_motion.h"
#include "astro/house_placement.h"
#include "backends/posix/file_modes.h"
#include "backends/posix/own_streams.h"
#include "backends/posix/posix_io.h"
#include "backends/posix/replacing_file.h"
#include "backends/posix/signal_events.h"
#include "batch/aspects_output.h"
#include "batch/data_fields.h"
#include "core/program_messages.h"
#include "core/shown_value.h"
#include "devices/device_failure.h"
#include "numbers/sign_degrees.h"
#include "numbers/sky_mark.h"
#include "zones/zone_clock.h"

namespace zg {
namespace {

constexpr std::string_view STANDARD_OUTPUT = "-";
// What was written to a pipe whose reader went is not known to have been read.
constexpr std::string_view READER_CLOSED = "the program reading it closed it";
constexpr std::string_view CSV_HEADER =
    "date,time,name,julian_day,moon_phase,sky,ephemeris,body,sign,longitude,distance,"
    "helio_longitude,helio_distance,sign_degree,sign_minute,sign_second,sign_position,"
    "daily_motion,retrograde,motion_by,zone,utc_offset,tz_version,place,latitude,longitude_east,"
    "ascendant,midheaven,house_system,cusp_1,cusp_2,cusp_3,cusp_4,cusp_5,cusp_6,cusp_7,cusp_8,"
    "cusp_9,cusp_10,cusp_11,cusp_12,house\n";

// One body's figures as the data page prints them.
struct BodyFigures {
  std::string_view body;
  std::string_view sign;
  float longitude;  // the page prints the geocentric longitude in single precision
  float distance;
  std::optional<double> helioLongitude;  // the Sun has none
  std::optional<double> helioDistance;
  SignDegrees within;
  double dailyMotion;
  bool retrograde;
};

BodyFigures FiguresOf(const Ephemeris& ephemeris, BodyIndex index) {
  const Body& body = ephemeris.bodies[index];
  BodyFigures figures{BODY_TABLE[index].name,
                      SIGN_NAMES[static_cast<int>(body.sign)],
                      static_cast<float>(body.geoLongitude),
                      body.geoDistance,
                      body.helioLongitude,
                      body.helioDistance,
                      SignDegreesOf(body.geoLongitude),
                      body.dailyMotion,
                      IsRetrograde(body)};
  if (index == SUN) {
    figures.distance = ephemeris.sunDistanceFromEarth;
    figures.helioLongitude.reset();
    figures.helioDistance.reset();
  } else if (index == MOON) {
    // The page's Moon row: its geocentric longitude stands in the heliocentric column.
    figures.distance = ephemeris.moonDistanceFromEarth;
    figures.helioLongitude = ephemeris.moonLongitude;
    figures.helioDistance = ephemeris.moonHelioDistance;
  }
  return figures;
}

// How the daily motion was found: by difference of the classic theory's
// positions a day apart, or the library's own speed.
std::string_view MotionMethod(const Ephemeris& ephemeris) {
  return ephemeris.sky == SkyKind::CLASSIC ? "difference" : "library";
}

// What the figures were read from: the Swiss Ephemeris's files by name, or its
// analytical theory; nothing for the classic sky, which has its own.
std::optional<std::string> EphemerisField(const Ephemeris& ephemeris) {
  switch (ephemeris.sky) {
    case SkyKind::SWISS_EPHEMERIS_FILES:
      return std::string(ephemeris.files.planets) + " " + std::string(ephemeris.files.moon);
    case SkyKind::SWISS_EPHEMERIS_ANALYTICAL:
      return "analytical";
    default:
      return std::nullopt;
  }
}

// A JSON string, or null for nothing.
std::string JsonStringOrNull(const std::optional<std::string>& text) {
  return text ? JsonString(*text) : std::string("null");
}

// The version of the time-zone database, read once for the run.
const std::string& ZoneVersion() {
  static const std::string version = ZoneDatabaseVersion();
  return version;
}

// When, where and how the birth was: the zone of its clock, the clock's lead on
// UT, the zone database's version, the place and its coordinates, and the
// ascendant and midheaven there; each empty when the birth has none.
struct BirthCircumstances {
  std::optional<std::string> zone, offset, version, place;
  std::optional<double> latitude, longitude, ascendant, midheaven;
};

BirthCircumstances CircumstancesOf(const Horoscope& horoscope) {
  BirthCircumstances of;
  const BirthData& birth = horoscope.birth;
  if (birth.time) {
    of.offset = OffsetText(birth.time->utcOffsetSeconds);
    if (!birth.time->zone.empty()) {
      of.zone = birth.time->zone;
      of.version = ZoneVersion();
    }
  }
  if (birth.place) {
    if (!birth.place->name.empty()) of.place = birth.place->name;
    of.latitude = birth.place->latitude;
    of.longitude = birth.place->longitude;
  }
  if (horoscope.ephemeris.houses) {
    of.ascendant = horoscope.ephemeris.houses->ascendant;
    of.midheaven = horoscope.ephemeris.houses->midheaven;
  }
  return of;
}

std::string CsvCircumstances(const BirthCircumstances& of) {
  return "," + CsvField(of.zone.value_or("")) + "," + of.offset.value_or("") + "," +
         of.version.value_or("") + "," + CsvField(of.place.value_or("")) + "," +
         Optional(of.latitude, "") + "," + Optional(of.longitude, "") + "," +
         Optional(of.ascendant, "") + "," + Optional(of.midheaven, "");
}

std::string JsonCircumstances(const Horoscope& horoscope) {
  const BirthCircumstances of = CircumstancesOf(horoscope);
  return ",\"zone\":" + JsonStringOrNull(of.zone) +
         ",\"utc_offset\":" + JsonStringOrNull(of.offset) +
         ",\"tz_version\":" + JsonStringOrNull(of.version) +
         ",\"place\":" + JsonStringOrNull(of.place) +
         ",\"latitude\":" + Optional(of.latitude, "null") +
         ",\"longitude\":" + Optional(of.longitude, "null") +
         ",\"ascendant\":" + Optional(of.ascendant, "null") +
         ",\"midheaven\":" + Optional(of.midheaven, "null");
}

// The system the cusps were drawn in and the twelve cusps, each empty without houses.
std::string CsvCusps(const std::optional<Houses>& houses) {
  std::string fields = "," + (houses ? CsvField(HouseSystemName(houses->drawn)) : std::string());
  for (int cusp = 1; cusp <= HOUSE_COUNT; ++cusp) {
    fields += "," + (houses ? Shortest(houses->cusps[cusp]) : std::string());
  }
  return fields;
}

std::string JsonCusps(const std::optional<Houses>& houses) {
  if (!houses) return ",\"house_system\":null,\"house_cusps\":null";
  std::string cusps;
  for (int cusp = 1; cusp <= HOUSE_COUNT; ++cusp) {
    cusps += (cusp == 1 ? "" : ",") + Shortest(houses->cusps[cusp]);
  }
  return ",\"house_system\":" + JsonString(HouseSystemName(houses->drawn)) + ",\"house_cusps\":[" +
         cusps + "]";
}

// The house a body is in, or nothing without houses.
std::string HouseField(const Ephemeris& ephemeris, BodyIndex index, std::string_view none) {
  if (!ephemeris.houses) return std::string(none);
  return std::to_string(HouseOf(*ephemeris.houses, ephemeris.bodies[index].geoLongitude));
}

}  // namespace

std::string PositionsCsvHeader() { return std::string(CSV_HEADER); }

std::string PositionsCsvRows(const Horoscope& horoscope, std::string_view sky) {
  const Ephemeris& ephemeris = horoscope.ephemeris;
  const std::string common = HoroscopeCsvStart(horoscope.birth) + Shortest(ephemeris.julianDay) +
                             "," + Shortest(ephemeris.moonPhaseAngle) + "," + CsvField(sky) + "," +
                             CsvField(EphemerisField(ephemeris).value_or("")) + ",";
  const std::string circumstances =
      CsvCircumstances(CircumstancesOf(horoscope)) + CsvCusps(ephemeris.houses);
  std::string rows;
  for (BodyIndex index : BODY_ORDER) {
    const BodyFigures figures = FiguresOf(ephemeris, index);
    rows += common + std::string(figures.body) + "," + std::string(figures.sign) + "," +
            Shortest(figures.longitude) + "," + Shortest(figures.distance) + "," +
            Optional(figures.helioLongitude, "") + "," + Optional(figures.helioDistance, "") + "," +
            std::to_string(figures.within.degrees) + "," + std::to_string(figures.within.minutes) +
            "," + std::to_string(figures.within.seconds) + "," +
            CsvField(SignDegreesText(figures.within, SIGN_NAMES[figures.within.sign])) + "," +
            Shortest(figures.dailyMotion) + "," + std::string(Boolean(figures.retrograde)) + "," +
            std::string(MotionMethod(ephemeris));
    rows += circumstances;
    rows += "," + HouseField(ephemeris, index, "") + '\n';
  }
  return rows;
}

std::string PositionsJsonLine(const Horoscope& horoscope, std::string_view sky) {
  const Ephemeris& ephemeris = horoscope.ephemeris;
  std::string line =
      HoroscopeJsonStart(horoscope.birth) + ",\"julian_day\":" + Shortest(ephemeris.julianDay) +
      ",\"moon_phase\":" + Shortest(ephemeris.moonPhaseAngle) + ",\"sky\":" + JsonString(sky) +
      ",\"ephemeris\":" + JsonStringOrNull(EphemerisField(ephemeris)) +
      ",\"motion_by\":" + JsonString(MotionMethod(ephemeris)) + JsonCircumstances(horoscope) +
      JsonCusps(ephemeris.houses) + ",\"bodies\":[";
  for (BodyIndex index : BODY_ORDER) {
    const BodyFigures figures = FiguresOf(ephemeris, index);
    if (index != BODY_ORDER.front()) line += ",";
    line += "{\"body\":" + JsonString(figures.body) + ",\"sign\":" + JsonString(figures.sign) +
            ",\"longitude\":" + Shortest(figures.longitude) +
            ",\"distance\":" + Shortest(figures.distance) +
            ",\"helio_longitude\":" + Optional(figures.helioLongitude, "null") +
            ",\"helio_distance\":" + Optional(figures.helioDistance, "null") +
            ",\"sign_degree\":" + std::to_string(figures.within.degrees) +
            ",\"sign_minute\":" + std::to_string(figures.within.minutes) +
            ",\"sign_second\":" + std::to_string(figures.within.seconds) + ",\"sign_position\":" +
            JsonString(SignDegreesText(figures.within, SIGN_NAMES[figures.within.sign])) +
            ",\"daily_motion\":" + Shortest(figures.dailyMotion) +
            ",\"retrograde\":" + std::string(Boolean(figures.retrograde)) +
            ",\"house\":" + HouseField(ephemeris, index, "null") + "}";
  }
  return line + "]}\n";
}

PositionsOutput::PositionsOutput(const std::optional<std::string>& format,
                                 const std::optional<std::string>& file, int firstRow, bool quiet)
    : format_(format == "json" ? PositionsFormat::JSON : PositionsFormat::CSV),
      stream_(STDOUT_FILENO),
      headerDue_(firstRow <= 1),
      quiet_(quiet) {
  if (!file || *file == STANDARD_OUTPUT) return;
  path_ = *file;
  if (std::optional<int> stream = OwnStreamNamedBy(*file)) {
    stream_ = *stream;
  } else {
    way_ = firstRow <= 1 ? Way::REPLACED : Way::APPENDED;
  }
}

PositionsOutput::~PositionsOutput() {
  if (appendFd_.IsOpen()) appender_.Done(appendFd_.Get());
}

void PositionsOutput::Fail(std::string_view what, int error, std::string_view after) const {
  throw DeviceFailure(EXIT_DEVICE_FAILURE, std::string(what) + " " + Quoted(*path_) + ": " +
                                               ErrorText(error) + std::string(after));
}

void PositionsOutput::Write(const std::string& text) {
  switch (way_) {
    case Way::STREAM:
      WriteToStream(text);
      break;
    case Way::REPLACED:
      Replace(text);
      break;
    case Way::APPENDED:
      Append(text);
      break;
  }
}

void PositionsOutput::WriteToStream(const std::string& text) {
  const int error = WriteAll(stream_, text);
  if (error == 0) return;
  if (path_) Fail("cannot write to", error);
  readerClosed_ = error == EPIPE;
  throw DeviceFailure(EXIT_DEVICE_FAILURE,
                      "cannot write to standard output: " +
                          (readerClosed_ ? std::string(READER_CLOSED) : ErrorText(error)));
}

// Until the file takes its name none of the run's horoscopes are in it; a write
// that fails leaves the old file as it was.
void PositionsOutput::Replace(const std::string& text) {
  try {
    if (!file_) {
      file_ = std::make_unique<ReplacingFile>(*path_, [this] { SayWaitingForReader(); });
    }
    file_->Write(text);
  } catch (const DeviceFailure&) {
    lost_ = true;
    file_.reset();
    throw;
  }
}

// A run that goes on with the file: its earlier rows are kept, and a new or
// empty file gets the header first.
void PositionsOutput::OpenToGoOn() {
  appendFd_.Reset(open(path_->c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
  // Made only where the path itself names it, never through a link.
  if (!appendFd_.IsOpen() && errno == ENOENT) {
    appendFd_.Reset(open(path_->c_str(),
                         O_WRONLY | O_APPEND | O_CLOEXEC | O_CREAT | O_EXCL | O_NOFOLLOW,
                         NEW_FILE_MODE));
  }
  if (!appendFd_.IsOpen()) Fail("cannot open the output file", errno);
  struct stat status {};
  headerDue_ = fstat(appendFd_.Get(), &status) == 0 && status.st_size == 0;
}

// Each horoscope is one append under the file's lock, cut off again when it does
// not go in whole.
void PositionsOutput::Append(const std::string& text) {
  const std::array<std::size_t, 1> end = {text.size()};
  const AppendResult append = appender_.Append(appendFd_.Get(), text, end);
  if (append.repaired && !quiet_) {
    PrintMessage("warning: " + Quoted(*path_) + " ended in the first " +
                 std::to_string(append.repaired->written) + " of the " +
                 std::to_string(append.repaired->length) +
                 " bytes of a horoscope's data that a run killed while writing had begun; they "
                 "were taken out, and the file ends in whole horoscopes again");
  }
  if (append.signalled) {
    const int number = PendingSignal();
    throw DeviceFailure(SignalExitStatus(number), std::string(SignalMessage(number)) +
                                                      " while another program held the lock on " +
                                                      Quoted(*path_));
  }
  if (append.error != 0) {
    Fail("cannot write the output file", append.error,
         append.cutBack ? "; the data of the horoscope being written were taken out of it" : "");
  }
}

// The open of a FIFO waits for a program to read it, which only someone at the
// terminal can start.
void PositionsOutput::SayWaitingForReader() const {
  if (quiet_ || isatty(STDERR_FILENO) != 1) return;
  PrintMessage("waiting for a program to read the FIFO " + Quoted(*path_) + " (Ctrl-C stops)");
}

void PositionsOutput::Add(const Horoscope& horoscope, std::string_view sky, DataReport kind) {
  if (way_ == Way::APPENDED && !appendFd_.IsOpen()) OpenToGoOn();
  const bool aspects = kind == DataReport::ASPECTS;
  if (format_ == PositionsFormat::JSON) {
    Write(aspects ? AspectsJsonLine(horoscope, sky) : PositionsJsonLine(horoscope, sky));
  } else {
    const std::string header = !headerDue_ || count_ > 0
                                   ? std::string()
                                   : (aspects ? AspectsCsvHeader() : PositionsCsvHeader());
    Write(header + (aspects ? AspectsCsvRows(horoscope, sky) : PositionsCsvRows(horoscope, sky)));
  }
  ++count_;
}

void PositionsOutput::Finish() {
  if (appendFd_.IsOpen()) appender_.Done(appendFd_.Get());
  appendFd_.Reset();
  const std::unique_ptr<ReplacingFile> file = std::move(file_);
  if (!file) return;
  try {
    file->Commit();
  } catch (const DeviceFailure&) {
    lost_ = true;
    throw;
  }
}

std::string PositionsOutput::Describe() const {
  if (path_) return *path_;
  return readerClosed_ ? "standard output, which the program reading it then closed (it may "
                         "not have read them all)"
                       : "standard output";
}

}  // namespace zg
