#pragma once
// A file (or a FIFO, or a device such as /dev/lp0) that takes the raw printer
// bytes, appended.  The file holds whole reports only: a report goes in when it
// is complete, in one append with the reports held with it, and an append that
// does not go in whole is cut off again.  Runs that print to one file at the
// same time take turns: each append is one turn of an advisory lock on the file,
// so that no run cuts off what another wrote, and an append finds and cuts off
// what a run killed in the middle of its own left behind.
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backends/posix/file_identity.h"
#include "backends/posix/locked_append.h"
#include "backends/posix/unique_fd.h"
#include "devices/device_failure.h"
#include "devices/printer.h"
#include "devices/report_groups.h"

namespace zg {

class FileDestination : public PrinterDestination {
 public:
  // What the user is to be told that is no failure: the part of a report a killed
  // run left, taken out.
  using Notice = std::function<void(const std::string&)>;

  // Opens nothing yet: the file is created, or opened for appending, when the
  // first report prints, so that a session that prints nothing leaves no
  // file.  Grouped: a regular file gets the completed reports a group at a time,
  // when they make GROUP_BYTES, when the first of them completed more than
  // GROUP_SECONDS before another completes, and on MakeDurable(); a FIFO or a
  // device still gets each report as it completes, and its path is looked at
  // again as often as a group's would be.  Without a notice function
  // notices go to standard error.
  explicit FileDestination(std::string path, bool grouped = false, Notice notice = {});
  static constexpr std::size_t GROUP_BYTES = REPORT_GROUP_BYTES;
  static constexpr std::chrono::seconds GROUP_SECONDS = REPORT_GROUP_SECONDS;
  // A report cut short (the program ended by a signal) never reaches the file;
  // the reports a group holds are written, and a file this run made that got no
  // whole report is removed again.
  ~FileDestination() override;
  FileDestination(const FileDestination&) = delete;
  FileDestination& operator=(const FileDestination&) = delete;

  // Kept until the report completes.  Throws DeviceFailure when the file cannot
  // be opened.
  void Write(std::string_view bytes) override;
  // The report joins those held, which are written unless they are a group that
  // is not yet due.  Throws DeviceFailure when the file cannot be opened or
  // written, the reports held then no longer held; a terminating signal while
  // the reports wait for another run's turn throws as well, nothing written.
  void ReportComplete() override;
  // A whole report kept in its own buffer until it is written, instead of being
  // copied; the buffer given back in its place is empty.  Throws as ReportComplete does.
  void CompleteReportTakingBuffer(std::string& reportBytes,
                                  const PreparedReport* prepared) override;
  // Writes the reports the group holds; throws as ReportComplete does.
  void MakeDurable() override;
  int ReportsHeld() const override { return static_cast<int>(held_.size()); }
  std::string Describe() const override { return path_; }
  bool AppendedToEarlier() const override { return hadBytes_.value_or(false); }

 private:
  // Before the first byte of a report, and before a group is written: the file
  // at the path is the one written to, opened again when the open one was
  // deleted, renamed or replaced.
  void OpenTheFileAtThePath();
  // Whether the next report looks at the path first: every report does outside
  // a batch, a batch's stream once it has taken a group's bytes or time.
  bool PathIsDue() const;
  void Open();
  void RemoveIfMadeAndEmpty() const;
  bool Grouping() const { return grouped_ && regular_; }
  bool GroupIsDue(std::chrono::steady_clock::time_point now) const;
  // A complete report joins those held, which are written unless they are a
  // group that is not yet due.
  void Hold(std::string report);
  std::string SpareBuffer();
  // The held reports in one go: appended to a regular file under its lock, or
  // sent to a FIFO or a device.  Throws DeviceFailure, the reports dropped.
  void WriteHeldReports();
  void AppendToFile();
  void SendToStream();
  void DropHeldReports();
  void Tell(const TornAppend& torn) const;
  DeviceFailure WriteFailure(int error, std::string_view takenOut) const;

  std::string path_;
  bool grouped_;
  Notice notice_;
  UniqueFd fd_;
  RecordAppender appender_;  // of fd_
  bool regular_ = false;     // a FIFO or a device is neither locked nor cut back
  // The identity of the file fd_ refers to, taken when it was opened.
  std::optional<FileIdentity> openIdentity_;
  bool inReport_ = false;
  // The file did not exist before this run, and no report has completed in it.
  bool madeAndEmpty_ = false;
  // Whether the regular file held bytes when the run first opened it.
  std::optional<bool> hadBytes_;
  std::string pending_;             // the bytes of the report being printed
  std::vector<std::string> held_;   // the completed reports not yet written, each whole
  std::size_t heldBytes_ = 0;       // in held_
  std::vector<std::string> spare_;  // the emptied buffers of reports written, to be used again
  std::chrono::steady_clock::time_point firstHeldAt_;
  // When the path was last looked at, and what a stream has taken since.
  std::chrono::steady_clock::time_point lookedAt_;
  std::size_t sentSinceLook_ = 0;
};

}  // namespace zg
