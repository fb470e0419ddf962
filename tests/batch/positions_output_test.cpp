// The positions as data hold exactly the figures the data page prints: for a
// table of dates, each longitude and distance of the CSV and of the JSON reads
// back to the engine's value, and to the number the page shows.
#include "batch/positions_output.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <sstream>

#include "astro/body_table.h"
#include "numbers/sign_degrees.h"
#include "session/report_without_dialogue.h"
#include "support/memory_printer_destination.h"
#include "zones/zone_clock.h"

namespace zg {
namespace {

struct Date {
  float year, month, day;
};

// The ends of the range, a Moon near its fold, a Sun at a sign's edge, a leap
// day that is no leap day, and dates where a longitude is below 0.1 degree.
const std::vector<Date> DATES = {
    {1900, 1, 1},  {2000, 12, 31}, {1955, 3, 5},  {1960, 7, 4},  {1977, 3, 21},
    {1900, 2, 29}, {1984, 12, 31}, {1921, 3, 20}, {1999, 8, 11}, {1942, 9, 23},
};

// The page's order, as the data must keep it.
constexpr std::array<BodyIndex, BODY_COUNT> PAGE_ORDER = {
    SUN, MOON, MERCURY, VENUS, MARS, JUPITER, SATURN, URANUS, NEPTUNE, PLUTO,
};

Horoscope HoroscopeOf(const Date& date) {
  BirthData birth{date.year, date.month, date.day, "ADA, \"THE\" BYRON"};
  Horoscope horoscope = ComputedHoroscope(birth, ReportOption::FULL_REPORT);
  ClassicSky().AddDailyMotion(birth, horoscope.ephemeris);
  return horoscope;
}

template <typename Number>
Number Read(const std::string& text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_EQ(error, std::errc()) << text;
  EXPECT_EQ(end, text.data() + text.size()) << text;
  return value;
}

// The geocentric longitudes and distances of the page, in its order.
std::vector<std::pair<std::string, std::string>> PageGeocentricFigures(const Horoscope& horoscope) {
  MemoryPrinterDestination destination;
  Printer printer(destination);
  UnwatchedPrinter(printer).Print(horoscope);
  std::vector<std::pair<std::string, std::string>> figures;
  std::istringstream page(destination.Bytes());
  std::string line;
  bool inTable = false;
  while (std::getline(page, line) && figures.size() < BODY_COUNT) {
    if (line.find("GEOCENTRIC LONGITUDE") != std::string::npos) inTable = true;
    // A row: the body's name, its longitude, its distance and its sign.
    std::istringstream words(line);
    std::vector<std::string> row;
    for (std::string word; words >> word;) row.push_back(word);
    if (inTable && line.starts_with("    ") && row.size() == 4)
      figures.emplace_back(row[1], row[2]);
  }
  return figures;
}

struct Expected {
  float longitude, distance;
  std::string helioLongitude, helioDistance;  // empty for the Sun
};

// What the engine computed for a body, as the page's rows take it.
Expected EngineFigures(const Ephemeris& ephemeris, BodyIndex index) {
  const Body& body = ephemeris.bodies[index];
  auto text = [](double value) {
    std::array<char, 32> digits{};
    return std::string(digits.data(),
                       std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
  };
  if (index == SUN) {
    return {static_cast<float>(body.geoLongitude), ephemeris.sunDistanceFromEarth, "", ""};
  }
  if (index == MOON) {
    return {static_cast<float>(body.geoLongitude), ephemeris.moonDistanceFromEarth,
            text(ephemeris.moonLongitude), text(ephemeris.moonHelioDistance)};
  }
  return {static_cast<float>(body.geoLongitude), body.geoDistance, text(body.helioLongitude),
          text(body.helioDistance)};
}

std::vector<std::string> Fields(const std::string& row) {
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const char ch = row[i];
    if (ch == '"' && quoted && i + 1 < row.size() && row[i + 1] == '"') {
      field += '"';
      ++i;
    } else if (ch == '"') {
      quoted = !quoted;
    } else if (ch == ',' && !quoted) {
      fields.push_back(field);
      field.clear();
    } else {
      field += ch;
    }
  }
  fields.push_back(field);
  return fields;
}

void ExpectBodyMatches(const Horoscope& horoscope, BodyIndex index, const std::string& longitude,
                       const std::string& distance, const std::string& helioLongitude,
                       const std::string& helioDistance,
                       const std::pair<std::string, std::string>& page) {
  const Expected expected = EngineFigures(horoscope.ephemeris, index);
  EXPECT_EQ(Read<float>(longitude), expected.longitude);
  EXPECT_EQ(Read<float>(distance), expected.distance);
  EXPECT_EQ(helioLongitude, expected.helioLongitude);
  EXPECT_EQ(helioDistance, expected.helioDistance);
  // The page's 16 digits of the single-precision value read back to the same.
  EXPECT_EQ(Read<float>(page.first), Read<float>(longitude)) << page.first;
  EXPECT_EQ(Read<float>(page.second), Read<float>(distance)) << page.second;
}

// The figures astrologers read: the arc into the sign as numbers and as text,
// the daily motion and whether it is backwards.
struct ReadFigures {
  std::string degree, minute, second, position, motion, retrograde;
};

void ExpectReadFiguresMatch(const Body& body, const ReadFigures& figures) {
  const SignDegrees within = SignDegreesOf(body.geoLongitude);
  EXPECT_EQ(figures.degree, std::to_string(within.degrees));
  EXPECT_EQ(figures.minute, std::to_string(within.minutes));
  EXPECT_EQ(figures.second, std::to_string(within.seconds));
  EXPECT_EQ(figures.position, SignDegreesText(within, SIGN_NAMES[within.sign]));
  EXPECT_EQ(Read<double>(figures.motion), body.dailyMotion);
  EXPECT_NE(body.dailyMotion, 0);
  EXPECT_EQ(figures.retrograde, body.dailyMotion < 0 ? "true" : "false");
}

TEST(PositionsOutputTest, CsvRowsHoldTheFiguresOfTheDataPage) {
  EXPECT_EQ(PositionsCsvHeader(),
            "date,time,name,julian_day,moon_phase,sky,ephemeris,body,sign,longitude,distance,"
            "helio_longitude,helio_distance,sign_degree,sign_minute,sign_second,sign_position,"
            "daily_motion,retrograde,motion_by,zone,utc_offset,tz_version,place,latitude,"
            "longitude_east,ascendant,midheaven,house_system,cusp_1,cusp_2,cusp_3,cusp_4,cusp_5,"
            "cusp_6,cusp_7,cusp_8,cusp_9,cusp_10,cusp_11,cusp_12,house\n");
  for (const Date& date : DATES) {
    const Horoscope horoscope = HoroscopeOf(date);
    const auto page = PageGeocentricFigures(horoscope);
    ASSERT_EQ(page.size(), BODY_COUNT);
    std::istringstream rows(PositionsCsvRows(horoscope, "classic"));
    std::string row;
    for (std::size_t at = 0; at < PAGE_ORDER.size(); ++at) {
      ASSERT_TRUE(std::getline(rows, row));
      const std::vector<std::string> fields = Fields(row);
      ASSERT_EQ(fields.size(), 42U) << row;
      // A classic birth has no zone, place or houses.
      EXPECT_EQ(std::vector<std::string>(fields.begin() + 20, fields.end()),
                std::vector<std::string>(22, ""));
      const BodyIndex index = PAGE_ORDER[at];
      EXPECT_EQ(fields[1], "");  // no time of birth
      EXPECT_EQ(fields[2], "ADA, \"THE\" BYRON");
      EXPECT_EQ(Read<double>(fields[3]), horoscope.ephemeris.julianDay);
      EXPECT_EQ(Read<float>(fields[4]), horoscope.ephemeris.moonPhaseAngle);
      EXPECT_EQ(fields[5], "classic");
      EXPECT_EQ(fields[6], "");  // the classic sky reads no ephemeris
      EXPECT_EQ(fields[7], BODY_TABLE[index].name);
      EXPECT_EQ(fields[8], SIGN_NAMES[static_cast<int>(horoscope.ephemeris.bodies[index].sign)]);
      ExpectBodyMatches(horoscope, index, fields[9], fields[10], fields[11], fields[12], page[at]);
      ExpectReadFiguresMatch(
          horoscope.ephemeris.bodies[index],
          {fields[13], fields[14], fields[15], fields[16], fields[17], fields[18]});
      EXPECT_EQ(fields[19], "difference");
    }
    EXPECT_FALSE(std::getline(rows, row));
  }
  EXPECT_EQ(Fields(PositionsCsvRows(HoroscopeOf(DATES[0]), "classic"))[0], "1900-01-01");
}

// The value of "key" in a JSON object without nested objects, as written;
// strings without their quotes, null as empty.
std::string JsonValue(const std::string& object, const std::string& key) {
  const std::string name = "\"" + key + "\":";
  const std::size_t start = object.find(name);
  if (start == std::string::npos) return "(missing)";
  std::string value = object.substr(start + name.size());
  value = value.substr(0, value.find_first_of(",}"));
  if (value == "null") return "";
  if (value.starts_with('"')) return value.substr(1, value.size() - 2);
  return value;
}

TEST(PositionsOutputTest, AJsonLineHoldsTheFiguresOfTheDataPage) {
  for (const Date& date : DATES) {
    const Horoscope horoscope = HoroscopeOf(date);
    const auto page = PageGeocentricFigures(horoscope);
    const std::string line = PositionsJsonLine(horoscope, "classic");
    ASSERT_EQ(line.back(), '\n');
    EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line per horoscope";
    EXPECT_TRUE(line.starts_with(R"re({"date":")re")) << line;
    EXPECT_NE(line.find(R"re("name":"ADA, \"THE\" BYRON")re"), std::string::npos) << line;
    EXPECT_NE(line.find(R"re("sky":"classic","ephemeris":null,"motion_by":"difference")re"),
              std::string::npos)
        << line;
    const std::string bodies = R"re("bodies":[)re";
    ASSERT_NE(line.find(bodies), std::string::npos) << line;
    std::size_t from = line.find(bodies) + bodies.size();
    std::size_t at = 0;
    for (std::size_t end; (end = line.find('}', from)) != std::string::npos && line[from] == '{';
         from = end + 2, ++at) {
      ASSERT_LT(at, PAGE_ORDER.size());
      const std::string object = line.substr(from, end - from + 1);
      const BodyIndex index = PAGE_ORDER[at];
      EXPECT_EQ(JsonValue(object, "body"), BODY_TABLE[index].name);
      EXPECT_EQ(JsonValue(object, "sign"),
                SIGN_NAMES[static_cast<int>(horoscope.ephemeris.bodies[index].sign)]);
      ExpectBodyMatches(horoscope, index, JsonValue(object, "longitude"),
                        JsonValue(object, "distance"), JsonValue(object, "helio_longitude"),
                        JsonValue(object, "helio_distance"), page[at]);
      std::string position = JsonValue(object, "sign_position");
      position.replace(position.find("\\\""), 2, "\"");
      ExpectReadFiguresMatch(horoscope.ephemeris.bodies[index],
                             {JsonValue(object, "sign_degree"), JsonValue(object, "sign_minute"),
                              JsonValue(object, "sign_second"), position,
                              JsonValue(object, "daily_motion"), JsonValue(object, "retrograde")});
    }
    EXPECT_EQ(at, PAGE_ORDER.size());
    EXPECT_TRUE(line.ends_with("}]}\n")) << line;
    EXPECT_NE(line.find(R"re("house_system":null,"house_cusps":null,"bodies")re"),
              std::string::npos)
        << line;
    EXPECT_NE(line.find(R"re("retrograde":false,"house":null})re"), std::string::npos) << line;
  }
}

// A time of birth is written as the clock showed it, with its lead on UT, and
// the sky by the name it is given.
TEST(PositionsOutputTest, TheTimeOfBirthAndTheSkyAreNamed) {
  struct Case {
    BirthTime time;
    std::string text;
  };
  const std::vector<Case> cases = {
      {{20 * 60 + 17, 3600, "", ""}, "20:17+01:00"},
      {{0, 0, "", ""}, "00:00+00:00"},
      {{23 * 60 + 59, -(9 * 3600 + 30 * 60), "", ""}, "23:59-09:30"},
      {{12 * 60, 1172, "Europe/Amsterdam", "AMT"}, "12:00+00:19:32"},
  };
  for (const Case& c : cases) {
    Horoscope horoscope = HoroscopeOf(DATES[0]);
    horoscope.birth.time = c.time;
    EXPECT_EQ(Fields(PositionsCsvRows(horoscope, "true"))[1], c.text);
    EXPECT_EQ(Fields(PositionsCsvRows(horoscope, "true"))[5], "true");
    const std::string line = PositionsJsonLine(horoscope, "true");
    EXPECT_NE(line.find("\"time\":\"" + c.text + "\""), std::string::npos) << line;
    EXPECT_NE(line.find("\"sky\":\"true\""), std::string::npos) << line;
  }
  EXPECT_NE(PositionsJsonLine(HoroscopeOf(DATES[0]), "classic").find("\"time\":null,"),
            std::string::npos);
}

// The ephemeris field says what the true sky's figures were read from: its
// files by name, or its analytical theory, which the sky field alone hides.
TEST(PositionsOutputTest, TheEphemerisTellsTheFilesFromTheAnalyticalTheory) {
  struct Case {
    SkyKind sky;
    EphemerisFiles files;
    std::string csv;
    std::string json;
  };
  const std::vector<Case> cases = {
      {SkyKind::CLASSIC, {}, "", "\"ephemeris\":null,"},
      {SkyKind::SWISS_EPHEMERIS_FILES,
       {"sepl_18.se1", "semo_18.se1"},
       "sepl_18.se1 semo_18.se1",
       "\"ephemeris\":\"sepl_18.se1 semo_18.se1\","},
      {SkyKind::SWISS_EPHEMERIS_ANALYTICAL, {}, "analytical", "\"ephemeris\":\"analytical\","},
  };
  for (const Case& c : cases) {
    Horoscope horoscope = HoroscopeOf(DATES[0]);
    horoscope.ephemeris.sky = c.sky;
    horoscope.ephemeris.files = c.files;
    EXPECT_EQ(Fields(PositionsCsvRows(horoscope, "true"))[6], c.csv);
    EXPECT_NE(PositionsJsonLine(horoscope, "true").find(c.json), std::string::npos) << c.json;
  }
}

// A birth with a zone and a place carries them, the database's version and the
// ascendant and midheaven the sky found there.
TEST(PositionsOutputTest, TheZoneThePlaceAndTheAnglesAreCarried) {
  Horoscope horoscope = HoroscopeOf(DATES[0]);
  horoscope.birth.time = BirthTime{14 * 60 + 30, 7200, "Europe/Berlin", "CEST"};
  horoscope.birth.place = BirthPlace{"Ulm, Baden-Wurttemberg, DE", 48.39841, 9.99155, ""};
  Houses houses;
  houses.ascendant = 213.25;
  houses.midheaven = 133.5;
  horoscope.ephemeris.houses = houses;
  const std::string rows = PositionsCsvRows(horoscope, "true");
  const std::vector<std::string> fields = Fields(rows.substr(0, rows.find('\n')));
  const std::string version = ZoneDatabaseVersion();
  EXPECT_EQ(
      std::vector<std::string>(fields.begin() + 20, fields.begin() + 28),
      (std::vector<std::string>{"Europe/Berlin", "+02:00", version, "Ulm, Baden-Wurttemberg, DE",
                                "48.39841", "9.99155", "213.25", "133.5"}));
  const std::string line = PositionsJsonLine(horoscope, "true");
  EXPECT_NE(
      line.find("\"zone\":\"Europe/Berlin\",\"utc_offset\":\"+02:00\",\"tz_version\":\"" + version +
                "\",\"place\":\"Ulm, Baden-Wurttemberg, DE\",\"latitude\":48.39841,"
                "\"longitude\":9.99155,\"ascendant\":213.25,\"midheaven\":133.5"),
      std::string::npos)
      << line;
}

// With houses, each row carries the system drawn, the twelve cusps and the
// house its body is in; the JSON line the same, the house in each body.
TEST(PositionsOutputTest, TheCuspsAndEachBodysHouseAreCarried) {
  Horoscope horoscope = HoroscopeOf(DATES[0]);
  horoscope.birth.place = BirthPlace{"", -60, 10, ""};
  Houses houses;
  // Houses of 30 degrees from 15 Aries, so that a body's house is plain from its longitude.
  for (int cusp = 1; cusp <= HOUSE_COUNT; ++cusp) houses.cusps[cusp] = 15 + 30 * (cusp - 1);
  houses.requested = 'P';
  houses.drawn = 'O';
  houses.drawnName = "Porphyry";
  horoscope.ephemeris.houses = houses;
  const auto expectedHouse = [&](BodyIndex index) {
    const double longitude = horoscope.ephemeris.bodies[index].geoLongitude;
    return std::to_string(static_cast<int>(std::fmod(longitude + 345, 360) / 30) + 1);
  };
  std::istringstream rows(PositionsCsvRows(horoscope, "true"));
  std::string row;
  for (BodyIndex index : PAGE_ORDER) {
    ASSERT_TRUE(std::getline(rows, row));
    const std::vector<std::string> fields = Fields(row);
    ASSERT_EQ(fields.size(), 42U) << row;
    EXPECT_EQ(std::vector<std::string>(fields.begin() + 28, fields.begin() + 32),
              (std::vector<std::string>{"Porphyry", "15", "45", "75"}));
    EXPECT_EQ(fields[40], "345");
    EXPECT_EQ(fields[41], expectedHouse(index)) << BODY_TABLE[index].name;
  }
  const std::string line = PositionsJsonLine(horoscope, "true");
  EXPECT_NE(line.find(R"re("house_system":"Porphyry","house_cusps":[15,45,75,105,135,165,195,)re"
                      R"re(225,255,285,315,345],"bodies")re"),
            std::string::npos)
      << line;
  for (BodyIndex index : PAGE_ORDER) {
    const std::string body = "{\"body\":\"" + std::string(BODY_TABLE[index].name) + "\"";
    const std::string object =
        line.substr(line.find(body), line.find('}', line.find(body)) - line.find(body) + 1);
    EXPECT_EQ(JsonValue(object, "house"), expectedHouse(index)) << object;
  }
}

}  // namespace
}  // namespace zg
