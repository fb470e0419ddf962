#pragma once
// Records of a CSV file as spreadsheets write it: fields separated by commas (or
// by the semicolons or tabs of a header line without a comma), quoted fields
// holding separators, doubled quotes and line breaks, CR LF or LF line ends, and
// a UTF-8 byte-order mark at the start that is not part of the text.
#include <sys/types.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zg {

// A physical line of a file, from 1; a file may have more lines than an int counts.
using CsvLine = std::int64_t;

struct CsvRecord {
  CsvLine line = 0;  // the physical line the record starts on
  std::vector<std::string> fields;
  // An empty line: one empty field that was not quoted, and no problem.
  bool Blank() const {
    return fields.size() == 1 && fields[0].empty() && !quotedField && problem.empty();
  }
  bool quotedField = false;  // some field of the record was quoted
  // Set when the line is no proper record (a stray quote); its fields are then
  // incomplete and the reader has gone on with the next line.
  std::string problem;
};

// Where the reader cannot go on: the line (0 when it is not about one) and why.
class CsvError : public std::runtime_error {
 public:
  CsvError(CsvLine line, const std::string& why) : std::runtime_error(why), line_(line) {}
  CsvLine Line() const { return line_; }

 private:
  CsvLine line_;
};

class CsvReader {
 public:
  // Longer than any sensible row: a file with such a record is not a table.
  // Every byte of a record counts, separators and blanks too, so that a record's
  // fields never take much more memory than this.
  static constexpr std::size_t LONGEST_RECORD = std::size_t{64} * 1024;

  // Reads from fd, which stays open and owned by the caller, from where it stands.
  explicit CsvReader(int fd);

  // The next record, nothing at the end of the file.  A record that is no proper
  // one has its problem set.  Throws CsvError for a quote that is never closed, a
  // record longer than LONGEST_RECORD, or a failing read; DeviceFailure when a
  // signal ends the program while it waits for input.
  std::optional<CsvRecord> Next();

  // Back to where the first record started; only for a file that can seek.
  // Throws CsvError.
  void Rewind();

  // The separator the header line chose; a comma before the first record is read.
  char Separator() const { return separator_; }

 private:
  static constexpr int END = -1;
  int Get();
  int Peek();
  // The next byte of the record, counted against LONGEST_RECORD.
  int Take(const CsvRecord& record);
  bool Fill(std::size_t keep);
  void SkipByteOrderMark();
  void DetectSeparator();
  bool TakeLineWithoutQuotes(CsvRecord& record);
  void ReadQuoted(std::string& field, CsvRecord& record);
  void SkipLine();

  int fd_;
  std::array<char, LONGEST_RECORD> buffer_{};
  std::size_t at_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false;
  bool atStart_ = true;
  off_t start_ = -1;  // where the first pass began, -1 when the file cannot seek
  CsvLine line_ = 1;
  std::size_t recordSize_ = 0;
  char separator_ = ',';
};

}  // namespace zg
