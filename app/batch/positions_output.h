#pragma once
// The `positions` report: a horoscope's figures as data instead of pages, as CSV
// (a header line, then a line per body) or JSON Lines (an object per horoscope),
// to standard output or to a file that is replaced once all is written; the
// `aspects` report goes the same way.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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
  // "-" is named.  Unless quiet, a FIFO that nobody reads yet is said to be
  // waited for, when standard error is a terminal.
  PositionsOutput(const std::optional<std::string>& format, const std::optional<std::string>& file,
                  bool quiet = false);
  ~PositionsOutput();
  PositionsOutput(const PositionsOutput&) = delete;
  PositionsOutput& operator=(const PositionsOutput&) = delete;

  // One horoscope's positions or aspects; the first one added decides the CSV
  // header, so one output holds one kind.  The ephemeris has its daily motions.
  void Add(const Horoscope& horoscope, std::string_view sky, DataReport kind);
  // The file takes its name only here; standard output has had every line.
  void Finish();
  int Count() const { return count_; }
  bool ToFile() const { return path_.has_value(); }
  // "positions.csv", or "standard output" (with a word on its reader when that
  // closed it).
  std::string Describe() const;

 private:
  void Write(const std::string& text);
  void SayWaitingForReader() const;

  PositionsFormat format_;
  std::optional<std::string> path_;
  std::unique_ptr<ReplacingFile> file_;  // opened with the first horoscope
  int count_ = 0;
  bool quiet_;
  bool readerClosed_ = false;  // the program reading standard output closed it
};

}  // namespace zg
