#pragma once
// Records of a CSV file as spreadsheets write it: fields separated by commas (or
// by the semicolons or tabs of a header line without a comma), quoted fields holding commas,
// doubled quotes and line breaks, CR LF or LF line ends, and a UTF-8 byte-order mark at the start
// that is not part of the text.
#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zg {

struct CsvRecord {
  int line = 0;  // the physical line the record starts on, from 1
  std::vector<std::string> fields;
  // An empty line: one empty field that was not quoted.
  bool Blank() const { return fields.size() == 1 && fields[0].empty() && !quotedField; }
  bool quotedField = false;  // some field of the record was quoted
  // Set when the line is no proper record (a stray quote); its fields are then
  // incomplete and the reader has gone on with the next line.
  std::string problem;
};

// Where the reader cannot go on: the line (0 when it is not about one) and why.
class CsvError : public std::runtime_error {
 public:
  CsvError(int line, const std::string& why) : std::runtime_error(why), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

class CsvReader {
 public:
  // Longer than any sensible row: a file with such a record is not a table.
  static constexpr std::size_t LONGEST_RECORD = std::size_t{64} * 1024;

  // Reads from fd, which stays open and owned by the caller.
  explicit CsvReader(int fd) : fd_(fd) {}

  // The next record, nothing at the end of the file.  Throws CsvError for a
  // quote that is never closed, a record longer than
  // LONGEST_RECORD, or a failing read; DeviceFailure when a signal ends the
  // program while it waits for input.
  std::optional<CsvRecord> Next();

  // Back to the first record; only for a file that can seek.  Throws CsvError.
  void Rewind();

 private:
  static constexpr int END = -1;
  int Get();
  int Peek();
  // keep: the new bytes go after those not yet read, instead of replacing them.
  bool Fill(bool keep = false);
  void SkipByteOrderMark();
  void DetectSeparator();
  void Keep(std::string& field, int ch, const CsvRecord& record);
  void ReadQuoted(std::string& field, CsvRecord& record);
  void SkipLine();

  int fd_;
  std::array<char, LONGEST_RECORD> buffer_{};
  std::size_t at_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false;
  bool atStart_ = true;
  int line_ = 1;
  std::size_t recordSize_ = 0;
  char separator_ = ',';
};

}  // namespace zg
