#pragma once
// A file (or a FIFO, or a device such as /dev/lp0) that takes the raw printer
// bytes, appended.  The file holds whole reports only: a report that cannot be
// finished is taken out of it again.  Runs that print to one file at the same
// time take turns: each report's appends and its taking out are done under an
// advisory lock on the file, so that no run cuts off what another wrote.
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "backends/posix/file_identity.h"
#include "backends/posix/unique_fd.h"
#include "devices/printer.h"

namespace zg {

class FileDestination : public PrinterDestination {
 public:
  // Opens nothing yet: the file is created, or opened for appending, when the
  // first report prints, so that a session that prints nothing leaves no file.
  explicit FileDestination(std::string path);
  // A report cut short (the program ended by a signal) is taken out of the file,
  // and a file this run made that got no whole report is removed again.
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
  std::string Describe() const override { return path_; }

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
  std::string pending_;
};

}  // namespace zg
