#pragma once
// A file (or a FIFO, or a device such as /dev/lp0) that takes the raw printer
// bytes, appended.  The file holds whole reports only: a report that cannot be
// finished is taken out of it again.  Runs that print to one file at the same
// time take turns: each report's appends and its taking out are done under an
// advisory lock on the file, so that no run cuts off what another wrote.
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "backends/posix/file_identity.h"
#include "backends/posix/unique_fd.h"
#include "devices/device_failure.h"
#include "devices/printer.h"

namespace zg {

class FileDestination : public PrinterDestination {
 public:
  // Opens nothing yet: the file is created, or opened for appending, when the
  // first report prints, so that a session that prints nothing leaves no file.
  // Grouped: a regular file gets the completed reports a group at a time, when
  // they make GROUP_BYTES, when the first of them completed more than
  // GROUP_SECONDS before another completes, and on MakeDurable(); a FIFO or a
  // device still gets each report as it completes.
  explicit FileDestination(std::string path, bool grouped = false);
  static constexpr std::size_t GROUP_BYTES = std::size_t{256} * 1024;
  static constexpr std::chrono::seconds GROUP_SECONDS{1};
  // A report cut short (the program ended by a signal) is taken out of the file,
  // the reports a group holds are written, and a file this run made that got no
  // whole report is removed again.
  ~FileDestination() override;
  FileDestination(const FileDestination&) = delete;
  FileDestination& operator=(const FileDestination&) = delete;

  // Kept until the report completes (or much has gathered), so that a report
  // costs a write or two instead of one a line, and a FIFO or a device, which
  // cannot be cut back, gets whole reports only.  Throws DeviceFailure when the
  // file cannot be opened or written; the unfinished report is taken out of the
  // file first.
  void Write(std::string_view bytes) override;
  void ReportComplete() override;
  void CompleteReportWith(std::string_view lastBytes) override;
  // Writes the reports the group holds; throws DeviceFailure when they cannot
  // be written, and they are then taken out of the file again.
  void MakeDurable() override;
  int ReportsHeld() const override { return heldReports_; }
  std::string Describe() const override { return path_; }
  bool AppendedToEarlier() const override { return hadBytes_.value_or(false); }

 private:
  // Before the first byte of every report: the file at the path is the one
  // written to, opened again when the open one was deleted, renamed or replaced.
  void BeginReport();
  void Open();
  // Cuts the file back to its size when the report's first bytes went in; true
  // when anything of the report was taken out.
  bool TakeBackReport() const;
  void RemoveIfMadeAndEmpty() const;
  // Writes what the report has gathered, the first time after taking the lock.
  void WritePending();
  // Writes bytes of the report, the first time after taking the lock; on failure
  // takes the report back, ends its turn and throws.
  void WriteOut(std::string_view bytes);
  // Ends the report's turn: the lock is given back.
  void EndReport();
  bool Grouping() const { return grouped_ && regular_; }
  // The report just completed joins the group, which is written once it is due.
  void HoldReport();
  // The held reports in one turn of the lock; false when a signal ended the wait
  // for the lock before anything was written, and they are still held.  Throws
  // DeviceFailure, the reports taken out and no longer held, when they cannot be.
  bool WriteGroup();
  void ReopenIfReplaced();
  // How the append of a group went: 0 or the errno, and whether it was cut off.
  struct GroupAppend {
    int error = 0;
    bool takenOut = false;
  };
  GroupAppend AppendGroup(std::string_view group) const;
  void WriteGroupUnlocked(std::string_view group);
  void DropGroup();
  DeviceFailure WriteFailure(int error, std::string_view takenOut) const;

  std::string path_;
  UniqueFd fd_;
  bool inReport_ = false;
  bool regular_ = false;  // a FIFO or a device is neither locked nor cut back
  // The identity of the file fd_ refers to, taken when it was opened.
  std::optional<FileIdentity> openIdentity_;
  bool locked_ = false;
  // The file's size, under the lock, before the report's first bytes; -1 until then.
  off_t reportStart_ = -1;
  // The file did not exist before this run, and no report has completed in it.
  bool madeAndEmpty_ = false;
  // Whether the regular file held bytes when the run first opened it.
  std::optional<bool> hadBytes_;
  bool grouped_;
  // The held reports, then the bytes of the report being printed.
  std::string pending_;
  std::size_t heldBytes_ = 0;
  int heldReports_ = 0;
  std::chrono::steady_clock::time_point firstHeldAt_;
};

}  // namespace zg
