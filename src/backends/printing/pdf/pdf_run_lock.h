#pragma once
// The PDF is written by one run at a time.  A run replaces the file with its own
// pages, or goes on with it, and then grows it; two at once would each take the
// other's rename for a replaced file and write it again without the other's
// reports.  So a run holds an advisory lock on a small file next to the PDF for
// as long as it runs, and a second run that finds it held stops before it prints
// anything.  The lock file is never reached through a symbolic link, and a run
// removes it only when it made it.
#include <string>

#include "backends/posix/unique_fd.h"

namespace zg {

class PdfRunLock {
 public:
  PdfRunLock() = default;
  // Lets the lock go, removing the lock file first when this run made it.
  ~PdfRunLock();
  PdfRunLock(const PdfRunLock&) = delete;
  PdfRunLock& operator=(const PdfRunLock&) = delete;

  // Takes the lock of the PDF at the path; throws std::runtime_error that says
  // why when another run holds it or the lock file cannot be made or used.
  void Take(const std::string& pdfPath);

  // The lock file of a PDF: its name with ".lock" added.
  static std::string LockPath(const std::string& pdfPath);

 private:
  std::string path_;
  UniqueFd fd_;
  bool made_ = false;  // whether this run made the lock file, and so removes it
};

}  // namespace zg
