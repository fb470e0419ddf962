#pragma once
// `--batch FILE`: one horoscope per row of a CSV file whose header names the
// columns date, name and report (in any order; other columns are left alone),
// and, for the true sky, optionally time, zone, place, latitude and longitude.
#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "backends/posix/unique_fd.h"
#include "batch/birth_arguments.h"
#include "batch/csv_reader.h"

namespace zg {

// The name that stands for standard input.
inline constexpr std::string_view BATCH_FROM_STANDARD_INPUT = "-";

// A row and what checking it found; a row that is no proper record has errors
// of its own.
struct BatchRow {
  CsvLine line = 0;  // the physical line the row starts on
  CheckedRequest checked;
};

// A batch file that cannot be read on; the message names the file (and the line).
class BatchFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class BatchFile {
 public:
  // Opens the file ("-" for standard input) and reads its header line; a row's
  // date is checked against the sky's dates, and its time taken only when the
  // sky takes one.  Throws BatchFileError.
  explicit BatchFile(const std::string& path, const SkyRules& rules = {});
  ~BatchFile() = default;
  BatchFile(const BatchFile&) = delete;
  BatchFile& operator=(const BatchFile&) = delete;

  // "people.csv", or "standard input"; escaped as messages show values.
  const std::string& Name() const { return name_; }
  // "people.csv:14": where a message is about.
  std::string Where(CsvLine line) const;
  // The next row that is not blank, checked; nothing at the end of the file.
  // Throws BatchFileError.
  std::optional<BatchRow> NextRow();
  // The same in two steps, so that other threads can check the rows: the next
  // record that is not blank (throws BatchFileError), and the check of one,
  // which reads nothing that the reading changes.
  std::optional<CsvRecord> NextRecord();
  BatchRow Checked(const CsvRecord& record) const;
  // A regular file can be read a second time, from its first row on.
  bool CanReadAgain() const { return regular_; }
  void ReadAgain();

 private:
  enum Column { DATE, NAME, REPORT, COLUMNS };
  enum Optional { TIME, ZONE, PLACE, LATITUDE, LONGITUDE, OPTIONAL_COLUMNS };

  void ReadHeader();
  // The field of an optional column, empty when the file has no such column.
  std::string_view OptionalField(const CsvRecord& record, Optional column) const;
  [[noreturn]] void Fail(const CsvError& error) const;

  std::string name_;
  UniqueFd owned_;  // the file; nothing for standard input
  int fd_ = -1;     // what is read: the file, or standard input
  bool regular_ = false;
  std::optional<CsvReader> reader_;
  std::array<std::size_t, COLUMNS> columns_{};
  std::size_t width_ = 0;  // the number of columns the header names
  char separator_ = ',';   // the one the header line uses
  SkyRules rules_;
  std::array<std::optional<std::size_t>, OPTIONAL_COLUMNS> optionalColumns_{};
};

}  // namespace zg
