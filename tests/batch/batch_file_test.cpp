// Batch files as spreadsheets and people write them: the rows found, the line
// each starts on, and a clear message for every file that cannot be used.
#include "batch/batch_file.h"

#include <gtest/gtest.h>

#include "support/file_contents.h"
#include "support/small_atlas.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

using std::string_literals::operator""s;

// Each row as "LINE name|year-month-day|option", or "LINE error" for a wrong one.
std::vector<std::string> Rows(BatchFile& file) {
  std::vector<std::string> rows;
  while (std::optional<BatchRow> row = file.NextRow()) {
    std::string text = std::to_string(row->line) + " ";
    if (const std::optional<HoroscopeRequest>& request = row->checked.request) {
      const BirthData& birth = request->birth;
      text += birth.personName + "|" + std::to_string(static_cast<int>(birth.year)) + "-" +
              std::to_string(static_cast<int>(birth.month)) + "-" +
              std::to_string(static_cast<int>(birth.day)) + "|" +
              std::to_string(static_cast<int>(request->option));
    } else {
      for (const std::string& error : row->checked.errors) text += error;
    }
    rows.push_back(text);
  }
  return rows;
}

struct BatchFileTest : ::testing::Test {
  TemporaryFolder folder;
  std::string Write(const std::string& bytes) const {
    std::string path = folder.Path("people.csv");
    WriteFile(path, bytes);
    return path;
  }
  // The message a file gives when it cannot be read on, or "" when it reads.
  std::string FailureOf(const std::string& bytes) const {
    try {
      BatchFile file(Write(bytes));
      Rows(file);
    } catch (const BatchFileError& error) {
      return std::string(error.what()).substr(folder.Path("").size());
    }
    return "";
  }
};

TEST_F(BatchFileTest, SpreadsheetFilesReadWithTheLineEachRowStartsOn) {
  const std::string path = Write(
      "\xEF\xBB\xBF"
      "Name ,notes,DATE,report\r\n"                      // 1: any order, any case, other columns
      "\"Doe, Jane\",,1960-07-04,chart\r\n"              // 2: a comma in quotes
      "\r\n"                                             // 3: blank
      "ann,\"two\r\nlines\",1955-03-05,reading\r\n"      // 4-5: a line break in quotes
      ",,,\r\n"                                          // 6: an empty spreadsheet row
      "\"Bob \"\"the\"\" Builder\",x,2000-12-31,full\n"  // 7: doubled quotes, LF
      " \"Ed\" ,\"\",1900-01-01, screen");  // 8: blanks around quotes, no last line end
  BatchFile file(path);
  const std::vector<std::string> expected = {
      "2 DOE JANE|1960-7-4|2",
      "4 ANN|1955-3-5|4",
      "7 BOB THE BUILDER|2000-12-31|1",
      "8 ED|1900-1-1|5",
  };
  EXPECT_EQ(Rows(file), expected);
  ASSERT_TRUE(file.CanReadAgain());
  file.ReadAgain();
  EXPECT_EQ(Rows(file), expected);
  EXPECT_EQ(file.Where(8), path + ":8");
  EXPECT_EQ(file.Where(CsvLine{1} << 32), path + ":4294967296");
}

// Spreadsheets of locales with a decimal comma save with semicolons, other tools
// with tabs: a header without a comma tells the separator.
TEST_F(BatchFileTest, SemicolonAndTabHeadersSetTheSeparator) {
  struct Case {
    std::string bytes;
    std::vector<std::string> rows;
  };
  const std::vector<Case> cases = {
      {"\xEF\xBB\xBF\r\nname;date;report\r\n\"Doe; Jane\";1960-07-04;chart\r\nann, "
       "b;1955-03-05;full\n",
       {"3 DOE; JANE|1960-7-4|2", "4 ANN B|1955-3-5|1"}},
      {"name\tdate\treport\n\"Doe\tJane\"\t1960-07-04\tchart\n ann \t1955-03-05\t full\n",
       {"2 DOEJANE|1960-7-4|2", "3  ANN |1955-3-5|1"}},
      // A quoted tab-separated field: the tab after its closing quote still separates.
      {"\"name\"\t\"date\"\t\"report\"\n\"ann\"\t\"1955-03-05\"\t\"full\"\n", {"2 ANN|1955-3-5|1"}},
      // A comma anywhere outside quotes makes it a comma file, as before.
      {"notes;x,date,name,report\nn;1,1955-03-05,ann;b,full\n", {"2 ANN;B|1955-3-5|1"}},
      {"\"na;me\",date,report\nann,1955-03-05,full\n", {}},  // no column name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    if (c.rows.empty()) {
      EXPECT_NE(FailureOf(c.bytes), "");
      continue;
    }
    BatchFile file(Write(c.bytes));
    EXPECT_EQ(Rows(file), c.rows);
    file.ReadAgain();
    EXPECT_EQ(Rows(file), c.rows);
  }
  EXPECT_EQ(FailureOf("name;date;report\n\"ann\" x;1955-03-05;full\n"), "");
  // A row with a field too many names the separator the file uses.
  BatchFile semicolons(Write("name;date;report\nDoe; Jane;1955-03-05;full\n"));
  EXPECT_EQ(Rows(semicolons),
            std::vector<std::string>{"2 4 fields where the header names 3 columns (a value with a "
                                     "semicolon in it must be in quotes)"});
}

TEST_F(BatchFileTest, EveryWrongRowIsFoundAndTheRowsAfterItStillRead) {
  const std::string february =
      "2 date 1955-02-30: February has 29 days at most (the 29th is taken in every year)";
  const std::string commas =
      "3 4 fields where the header names 3 columns (a value with a comma in it must be in "
      "quotes)";
  const std::string nul =
      "a NUL byte, which no text holds (a file saved as UTF-16? save it as UTF-8)";
  const std::string strayQuote =
      "4 a quote inside a field that does not start with one (put the whole field in quotes "
      "and write the quote twice)";
  BatchFile file(
      Write("date,name,report\n"
            "1955-02-30,a,full\n"
            "1955-03-05,Doe, Jane,full\n"
            "1955-03-05,Dwayne \"The Rock\" Johnson,full\n"
            "1955-03-05,\"ann\" x,full\n"
            "1955-03-05,Jos\xE9,full\n"
            "Miles O\"Brien,1955-03-05,chart\n"
            "1955-03-05,a\0b,full\n"
            "1955-03-05,ok,chart\n"s));
  EXPECT_EQ(Rows(file), (std::vector<std::string>{
                            february,
                            commas,
                            strayQuote,
                            "5 a closing quote must be followed by a comma or the end of the line",
                            "6 not UTF-8 text (save the file as UTF-8)",
                            "7 " + strayQuote.substr(2),
                            "8 " + nul,
                            "9 OK|1955-3-5|2",
                        }));
}

TEST_F(BatchFileTest, AFileThatCannotBeReadOnSaysWhereAndWhy) {
  const std::string header = "date,name,report\n";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"",
       "people.csv: the file is empty; the first line must name the columns date, name "
       "and report"},
      {"\n\n",
       "people.csv: the file is empty; the first line must name the columns date, name "
       "and report"},
      {"date,name\n1955-03-05,ann\n",
       "people.csv:1: the header has no column report; the first line must name the columns "
       "date, name and report"},
      {"1955-03-05,ann,full\n",
       "people.csv:1: the header has no column date; the first line must name the columns "
       "date, name and report"},
      {"date,name,report,Date\n", "people.csv:1: the header names the column date twice"},
      {"na\"me,date,report\ndate,name,report\n",
       "people.csv:1: a quote inside a field that does not start with one (put the whole field "
       "in quotes and write the quote twice)"},
      {"d\0a\0t\0e\0,name,report\n"s,
       "people.csv:1: a NUL byte, which no text holds (a file saved as UTF-16? save it as "
       "UTF-8)"},
      {header + "1955-03-05,ann,full\n1955-03-05,\"ann,full\n1955-03-05,bob,full\n",
       "people.csv:3: the quoted field that starts here is never closed"},
      {header + "1955-03-05,ann,full\n" + std::string(CsvReader::LONGEST_RECORD + 1, 'x'),
       "people.csv:3: longer than 65536 bytes, which no row of a batch file is"},
      // Lines that end in CR alone, short and longer than a record may be.
      {"date,name,report\r1955-03-05,ann,full\r",
       "people.csv:1: the lines end in CR alone, as old Mac files do; save the file with LF or "
       "CR LF line ends"},
      {[] {
         std::string lines = "date,name,report\r";
         while (lines.size() <= CsvReader::LONGEST_RECORD) lines += "1955-03-05,ann,full\r";
         return lines;
       }(),
       "people.csv:1: the lines end in CR alone, as old Mac files do; save the file with LF or "
       "CR LF line ends"},
  };
  for (const auto& [bytes, message] : cases) {
    EXPECT_EQ(FailureOf(bytes), message) << bytes.substr(0, 60);
  }
  // A quoted field may hold line breaks, but not one as long as a whole file.
  EXPECT_EQ(FailureOf(header + "1955-03-05,\"" + std::string(70000, '\n') + "\",full\n"),
            "people.csv:2: longer than 65536 bytes, which no row of a batch file is");
  EXPECT_EQ(FailureOf(header + "1955-03-05," + std::string(CsvReader::LONGEST_RECORD - 20, 'x') +
                      ",full\n"),
            "");
}

TEST_F(BatchFileTest, AFileThatCannotBeOpenedOrReadIsNamed) {
  for (const std::string& path : {folder.Path("missing.csv"), folder.Path("")}) {
    try {
      BatchFile file(path);
      Rows(file);
      ADD_FAILURE() << path;
    } catch (const BatchFileError& error) {
      const std::string message = error.what();
      EXPECT_TRUE(message.starts_with("cannot read the batch file \"" + path + "\": ")) << message;
    }
  }
}

// The true sky's columns: each checked in the first pass, with the line of its row.
TEST_F(BatchFileTest, TimeZoneAndPlaceColumnsAreCheckedWithTheirRows) {
  const testing::SmallAtlas atlas;
  const std::string path = Write(
      "date,name,report,time,zone,place,latitude,longitude\n"
      "2010-07-20,ann,full,14:30,,Ulm,,\n"                   // 2: the town's zone
      "2010-07-20,bo,full,14:30,Europe/Paris,,48.85,2.35\n"  // 3: a zone and coordinates
      "1983-09-25,cy,full,02:30,Europe/Paris,,,\n"           // 4: twice
      "2010-07-20,di,full,14:30,,Paris,,\n"                  // 5: two towns
      "2010-07-20,ed,full,,,,48.4,\n");                      // 6: no longitude
  BatchFile file(path, SkyRules{TRUE_SKY_DATES, true, &atlas});
  std::vector<std::string> found;
  while (std::optional<BatchRow> row = file.NextRow()) {
    std::string text = std::to_string(row->line) + " ";
    if (row->checked.request) {
      const BirthData& birth = row->checked.request->birth;
      text += birth.personName + " " + birth.time->abbreviation + " " +
              std::to_string(birth.place->latitude).substr(0, 5);
    } else {
      text += row->checked.errors.at(0).substr(0, 60);
    }
    found.push_back(text);
  }
  const std::vector<std::string> expected = {
      "2 ANN CEST 48.39",
      "3 BO CEST 48.85",
      "4 02:30 on 1983-09-25 in Europe/Paris happened twice: 02:30+02",
      "5 place \"Paris\": 2 towns have this name: Paris, \xC3\x8Ele-de-France",
      "6 latitude and longitude: the longitude is no number of degree",
  };
  EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace zg
