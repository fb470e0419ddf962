#pragma once
// The `positions` report: a horoscope's figures as data instead of pages, as CSV
// (a header line, then a line per body) or JSON Lines (an object per horoscope),
// to standard output or to a file that is replaced with whole horoscopes once
// the run ends or stops, and that a run from a later row goes on with; the
// `aspects` report goes the same way.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backends/posix/locked_append.h"
#include "backends/posix/unique_fd.h"
#include "batch/data_report.h"
#include "session/horoscope.h"

namespace zg {

enum class PositionsFormat { CSV, JSON };

// The text of one horoscope's figures from the sky named (PositionsSource's
// name), with the time of birth when one was given; CSV rows follow
// PositionsCsvHeader().
// Numbers are the shortest text that reads back to the same value, the
// single-precision ones (geocentric longitude and distance, the Moon's phase)
// as single precision, which is what the data page prints.
std::string PositionsCsvHeader();
std::string PositionsCsvRows(const Horoscope& horoscope, std::string_view sky);
std::string PositionsJsonLine(const Horoscope& horoscope, std::string_view sky);

class ReplacingFile;

// Where the positions go.  Throws DeviceFailure when they cannot be written.
class PositionsOutput {
 public:
  // "csv" (or nothing) or "json"; to standard output unless a file other than
  // "-" is named, and through the stream when the file names one of the
  // program's own (/dev/stdout, the file the shell sent it to).  A run from the
  // first row replaces the file; a run from a later row goes on with it: the
  // rest is appended, with no second header.  Unless quiet, a FIFO that nobody
  // reads yet is said to be waited for, when standard error is a terminal, and
  // part of a horoscope that a run killed while it appended left is said to be
  // taken out.
  PositionsOutput(const std::optional<std::string>& format, const std::optional<std::string>& file,
                  int firstRow = 1, bool quiet = false);
  ~PositionsOutput();
  PositionsOutput(const PositionsOutput&) = delete;
  PositionsOutput& operator=(const PositionsOutput&) = delete;

  // One horoscope's positions or aspects; the first one added decides the CSV
  // header, so one output holds one kind.  The ephemeris has its daily motions.
  void Add(const Horoscope& horoscope, std::string_view sky, DataReport kind);
  // The horoscopes added so far are what the output holds: a file that is
  // replaced takes its name now, also when the run stops before its last row.
  // Nothing when they did not all go in (Lost()).
  void Finish();
  // The horoscopes in the output.
  int Count() const { return count_; }
  // A write to a file that is replaced failed: none of this run's horoscopes
  // will be in it, and the file is left as it was.
  bool Lost() const { return lost_; }
  // "positions.csv", or "standard output" (with a word on its reader when that
  // closed it).
  std::string Describe() const;

 private:
  enum class Way { STREAM, REPLACED, APPENDED };
  void Write(const std::string& text);
  void WriteToStream(const std::string& text);
  void Replace(const std::string& text);
  void Append(const std::string& text);
  void OpenToGoOn();
  void SayWaitingForReader() const;
  [[noreturn]] void Fail(std::string_view what, int error, std::string_view after = {}) const;

  PositionsFormat format_;
  Way way_ = Way::STREAM;
  int stream_;
  std::optional<std::string> path_;
  std::unique_ptr<ReplacingFile> file_;  // opened with the first horoscope
  UniqueFd appendFd_;                    // opened with the first horoscope
  RecordAppender appender_;              // of appendFd_
  bool headerDue_;                       // not when a later row goes on with the output
  int count_ = 0;
  bool quiet_;
  bool readerClosed_ = false;  // the program reading standard output closed it
  bool lost_ = false;
};

}  // namespace zg
