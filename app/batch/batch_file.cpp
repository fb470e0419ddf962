/*
 * Reads a batch CSV in two stages: the header fixes where each known column stands, then each
 * later record is checked through those positions. NextRecord does the reading and Checked the
 * judging; NextRow is one after the other. A fault in the header or in reading throws
 * BatchFileError and ends the batch, while a fault in a row is stored in its BatchRow, so that the
 * rows after it are still checked.
 */
#include "batch/batch_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "backends/posix/posix_io.h"
#include "batch/birth_place.h"
#include "batch/birth_time.h"
#include "batch/csv_separator.h"
#include "core/english_text.h"
#include "core/shown_value.h"
#include "devices/ascii_case.h"
#include "devices/utf8.h"

namespace zg {
namespace {

// The order is that of BatchFile::Column, since one index serves both this array and columns_.
constexpr std::array<std::string_view, 3> COLUMN_NAMES = {"date", "name", "report"};
// The columns a row may have besides, in the order of BatchFile::Optional.
constexpr std::array<std::string_view, 5> OPTIONAL_COLUMN_NAMES = {"time", "zone", "place",
                                                                   "latitude", "longitude"};
// The atlas of a batch checked without one: no town is ever found in it.
class NoTowns : public Atlas {
 public:
  const std::vector<AtlasPlace>& Places() const override { return none_; }

 private:
  std::vector<AtlasPlace> none_;
};
constexpr std::string_view STANDARD_INPUT_NAME = "standard input";
constexpr std::string_view HEADER_RULE =
    "the first line must name the columns date, name and report";

// Header names are compared without the case and the blanks around them.
bool NamesColumn(std::string_view field, std::string_view column) {
  return SameIgnoringCase(Trimmed(field), column);
}

// A spreadsheet's empty row: commas only.  A record with a problem is never
// empty, whatever of it was read.
bool AllEmpty(const CsvRecord& record) {
  // A row of ",,," is skipped, but one with quotedField set is kept and checked even if its fields
  // are empty.
  return record.problem.empty() && !record.quotedField &&
         std::all_of(record.fields.begin(), record.fields.end(),
                     [](const std::string& f) { return f.empty(); });
}

bool AllUtf8(const CsvRecord& record) {
  return std::all_of(record.fields.begin(), record.fields.end(),
                     [](const std::string& f) { return IsUtf8(f); });
}

bool HoldsNul(const CsvRecord& record) {
  return std::any_of(record.fields.begin(), record.fields.end(),
                     [](const std::string& f) { return f.find('\0') != std::string::npos; });
}

// The errors of a line before its fields are looked at, if any.
std::optional<std::string> LineProblem(const CsvRecord& record) {
  if (!record.problem.empty()) return record.problem;
  // NUL is valid UTF-8, so AllUtf8 would let it through. ASCII text saved as UTF-16 has a zero
  // byte in each character, hence the hint.
  if (HoldsNul(record)) {
    return "a NUL byte, which no text holds (a file saved as UTF-16? save it as UTF-8)";
  }
  return std::nullopt;
}

// The errors of a row before its values are looked at, if any.
std::optional<std::string> RecordProblem(const CsvRecord& record, std::size_t width,
                                         char separator) {
  if (std::optional<std::string> problem = LineProblem(record)) return problem;
  if (!AllUtf8(record)) return "not UTF-8 text (save the file as UTF-8)";
  // The positions in columns_ are below width, so equal counts keep every lookup in range. Under
  // "date,name,report", an unquoted "Doe, Jane" as the name makes 4 fields for 3 columns.
  if (record.fields.size() != width) {
    return CountOf(static_cast<long long>(record.fields.size()), "field") +
           " where the header names " + CountOf(static_cast<long long>(width), "column") +
           " (a value with a " + std::string(SeparatorName(separator)) +
           " in it must be in quotes)";
  }
  return std::nullopt;
}

}  // namespace

BatchFile::BatchFile(const std::string& path, const SkyRules& rules) : rules_(rules) {
  if (path == BATCH_FROM_STANDARD_INPUT) {
    name_ = STANDARD_INPUT_NAME;
    // Standard input is only borrowed: owned_ stays empty, so the destructor does not close it.
    fd_ = STDIN_FILENO;
  } else {
    name_ = Escaped(path);
    owned_.Reset(OpenWatchingSignals(path, O_RDONLY | O_CLOEXEC));
    if (!owned_.IsOpen()) {
      throw BatchFileError("cannot read the batch file " + Quoted(path) + ": " + ErrorText(errno));
    }
    fd_ = owned_.Get();
  }
  struct stat status {};
  // If fstat fails the file counts as not regular, and callers then keep the rows instead of
  // reading it twice.
  regular_ = fstat(fd_, &status) == 0 && S_ISREG(status.st_mode);
  reader_.emplace(fd_);
  ReadHeader();
}

std::string BatchFile::Where(CsvLine line) const { return name_ + ":" + std::to_string(line); }

void BatchFile::Fail(const CsvError& error) const {
  if (error.Line() == 0) {
    throw BatchFileError("cannot read the batch file \"" + name_ + "\": " + error.what());
  }
  throw BatchFileError(Where(error.Line()) + ": " + error.what());
}

std::optional<CsvRecord> BatchFile::NextRecord() {
  try {
    for (;;) {
      std::optional<CsvRecord> record = reader_->Next();
      // The end of the file and records with a problem are returned too; only blank ones are
      // passed over, also before the header. Fail does not return, so the catch needs no value.
      if (!record || !(record->Blank() || AllEmpty(*record))) return record;
    }
  } catch (const CsvError& error) {
    Fail(error);
  }
}

void BatchFile::ReadHeader() {
  const std::optional<CsvRecord> header = NextRecord();
  if (!header) throw BatchFileError(name_ + ": the file is empty; " + std::string(HEADER_RULE));
  const std::string where = Where(header->line) + ": ";
  // RecordProblem cannot serve here: the width it compares with is set from this very record.
  if (std::optional<std::string> problem = LineProblem(*header)) {
    throw BatchFileError(where + *problem);
  }
  width_ = header->fields.size();
  separator_ = reader_->Separator();
  // The scan goes on after a match in order to find a second one. A header "report,name,date"
  // gives columns_ the values 2, 1, 0.
  for (std::size_t column = 0; column < COLUMNS; ++column) {
    std::optional<std::size_t> found;
    for (std::size_t field = 0; field < width_; ++field) {
      if (!NamesColumn(header->fields[field], COLUMN_NAMES[column])) continue;
      if (found) {
        throw BatchFileError(where + "the header names the column " +
                             std::string(COLUMN_NAMES[column]) + " twice");
      }
      found = field;
    }
    if (!found) {
      throw BatchFileError(where + "the header has no column " + std::string(COLUMN_NAMES[column]) +
                           "; " + std::string(HEADER_RULE));
    }
    columns_[column] = *found;
  }
  for (std::size_t column = 0; column < OPTIONAL_COLUMNS; ++column) {
    std::optional<std::size_t>& found = optionalColumns_[column];
    // ReadAgain runs this a second time; a position left from the first pass would look like a
    // column named twice.
    found.reset();
    for (std::size_t field = 0; field < width_; ++field) {
      if (!NamesColumn(header->fields[field], OPTIONAL_COLUMN_NAMES[column])) continue;
      if (found) {
        throw BatchFileError(where + "the header names the column " +
                             std::string(OPTIONAL_COLUMN_NAMES[column]) + " twice");
      }
      found = field;
    }
  }
}

std::string_view BatchFile::OptionalField(const CsvRecord& record, Optional column) const {
  const std::optional<std::size_t>& field = optionalColumns_[column];
  // The view points into the record, so it must not outlive it. A missing column and an empty
  // field look alike to the checks.
  return field ? std::string_view(record.fields[*field]) : std::string_view();
}

std::optional<BatchRow> BatchFile::NextRow() {
  std::optional<CsvRecord> record = NextRecord();
  if (!record) return std::nullopt;
  return Checked(*record);
}

// May run on several threads at once, as it only reads members that the constructor and ReadHeader
// set. ReadAgain writes them anew, so no check may still be running then.
BatchRow BatchFile::Checked(const CsvRecord& record) const {
  BatchRow row;
  row.line = record.line;
  if (std::optional<std::string> problem = RecordProblem(record, width_, separator_)) {
    // This is the row's only error: with the wrong fields or bytes, checking its values would add
    // misleading ones.
    row.checked.errors.push_back(*problem);
  } else {
    // The assignment replaces the whole of row.checked, so it must come before the place and time
    // checks, which work on that same result.
    row.checked = CheckRequest(record.fields[columns_[DATE]], record.fields[columns_[NAME]],
                               record.fields[columns_[REPORT]], rules_.dates);
    // One instance, built at the first use, serves all rows and threads; C++ makes that
    // initialization happen once.
    static const NoTowns noTowns;
    CheckBirthPlace({OptionalField(record, PLACE), OptionalField(record, LATITUDE),
                     OptionalField(record, LONGITUDE)},
                    rules_.takesTime, rules_.atlas != nullptr ? *rules_.atlas : noTowns,
                    row.checked);
    CheckBirthTime({OptionalField(record, TIME), OptionalField(record, ZONE), "in the time column"},
                   rules_.takesTime, row.checked);
  }
  return row;
}

void BatchFile::ReadAgain() {
  try {
    reader_->Rewind();
  } catch (const CsvError& error) {
    Fail(error);
  }
  // Reading the header again moves past it, so the next record is the first row, and takes the
  // columns from what the file holds now.
  ReadHeader();
}

}  // namespace zg
