// The CSV reader alone: records as spreadsheets write them, every malformed line
// named at its line, the size limit on every byte of a record, the byte-order
// mark however a pipe hands it over, and a second pass from where the first began.
#include "batch/csv_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <thread>

#include "support/file_contents.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

// A field as it is, or its length when it is long.
std::string Shown(const std::string& field) {
  return field.size() > 20 ? "<" + std::to_string(field.size()) + " bytes>" : field;
}

// Each record as "LINE a|b|c" (or "LINE <N fields>"), with " !" and the problem
// when it has one; a failure as "error LINE: why".
std::string Records(CsvReader& reader) {
  std::string text;
  try {
    while (std::optional<CsvRecord> record = reader.Next()) {
      text += std::to_string(record->line) + " ";
      const std::vector<std::string>& fields = record->fields;
      if (fields.size() > 8) text += "<" + std::to_string(fields.size()) + " fields>";
      for (std::size_t i = 0; i < fields.size() && fields.size() <= 8; ++i) {
        text += (i > 0 ? "|" : "") + Shown(fields[i]);
      }
      if (!record->problem.empty()) text += " !" + record->problem.substr(0, 22);
      text += "\n";
    }
  } catch (const CsvError& error) {
    text += "error " + std::to_string(error.Line()) + ": " + error.what() + "\n";
  }
  return text;
}

struct CsvReaderTest : ::testing::Test {
  TemporaryFolder folder;
  std::string RecordsOf(const std::string& bytes) const {
    const std::string path = folder.Path("table.csv");
    WriteFile(path, bytes);
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    CsvReader reader(fd);
    std::string records = Records(reader);
    close(fd);
    return records;
  }
};

constexpr std::size_t LONGEST = CsvReader::LONGEST_RECORD;
const std::string TOO_LONG = "longer than 65536 bytes, which no row of a batch file is";

TEST_F(CsvReaderTest, MalformedLinesAreNamedAtTheirLineAndTheReaderGoesOn) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a,b\r\nc,d\n", "1 a|b\n2 c|d\n"},
      {"\xEF\xBB\xBF"
       "a,\"b,\"\"c\"\"\nd\"\ne",
       "1 a|b,\"c\"\nd\n3 e\n"},
      {"\n\n", "1 \n2 \n"},
      {" \"a\" , b\n", "1 a| b\n"},
      // A stray quote in the first field leaves no field read, but it is a record.
      {"Miles O\"Brien,1955-03-05,chart\nnext\n", "1  !a quote inside a field\n2 next\n"},
      {"x,Miles O\"Brien\n", "1 x !a quote inside a field\n"},
      {"\"a\"b,c\nnext\n", "1  !a closing quote must b\n2 next\n"},
      {"a,\"open\nb\n", "error 1: the quoted field that starts here is never closed\n"},
      // Every byte of a record counts: fields, separators, blanks after a quote.
      {std::string(LONGEST + 1, 'x'), "error 1: " + TOO_LONG + "\n"},
      {"a\n" + std::string(LONGEST + 1, ','), "1 a\nerror 2: " + TOO_LONG + "\n"},
      {"\"a\"" + std::string(LONGEST, ' ') + "\n", "error 1: " + TOO_LONG + "\n"},
      {"\"" + std::string(LONGEST, '\n') + "\"", "error 1: " + TOO_LONG + "\n"},
      {std::string(LONGEST - 3, ',') + "\r\n", "1 <65534 fields>\n"},
      // Only the CR of the line end goes; a field may end in one of its own.
      {"a\r\r\nb,\n", "1 a\r\n2 b|\n"},
  };
  for (const auto& [bytes, records] : cases) {
    EXPECT_EQ(RecordsOf(bytes), records) << bytes.substr(0, 40);
  }
}

// Rows that a read of the file hands over in two pieces, one of them cut in the
// middle, read as the others do.
TEST_F(CsvReaderTest, ARowCutByTheEndOfARead) {
  std::string bytes;
  std::string records;
  for (int row = 1; bytes.size() < LONGEST + 100; ++row) {
    const std::string fields = "row " + std::to_string(row) + ",\"x\",y";
    bytes += (row % 2 == 0 ? fields : "row " + std::to_string(row) + ",x,y") + "\r\n";
    records += std::to_string(row) + " row " + std::to_string(row) + "|x|y\n";
  }
  EXPECT_EQ(RecordsOf(bytes), records);
}

// A pipe that hands the reader its first byte alone, and the rest once that one
// has been read.
TEST_F(CsvReaderTest, AByteOrderMarkSplitOverTwoReadsOfAPipeIsRecognised) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::thread writer([&ends] {
    EXPECT_EQ(write(ends[1], "\xEF", 1), 1);
    int waiting = 1;
    while (ioctl(ends[1], FIONREAD, &waiting) == 0 && waiting > 0) std::this_thread::yield();
    const std::string rest =
        "\xBB\xBF"
        "date,name\n";
    EXPECT_EQ(write(ends[1], rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
    close(ends[1]);
  });
  CsvReader reader(ends[0]);
  const std::string records = Records(reader);
  writer.join();
  close(ends[0]);
  EXPECT_EQ(records, "1 date|name\n");
}

// `{ head -n 1 >/dev/null; zenithgram --batch -; } < file`: the rows after the
// first line are checked, and the same rows are read the second time.
TEST_F(CsvReaderTest, ASecondPassStartsWhereTheFirstBegan) {
  const std::string path = folder.Path("skipped.csv");
  WriteFile(path,
            "skipped,line\n\xEF\xBB\xBF"
            "a,b\nc,d\n");
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(lseek(fd, 13, SEEK_SET), 13);
  CsvReader reader(fd);
  EXPECT_EQ(Records(reader), "1 a|b\n2 c|d\n");
  reader.Rewind();
  EXPECT_EQ(Records(reader), "1 a|b\n2 c|d\n");
  close(fd);
}

}  // namespace
}  // namespace zg
