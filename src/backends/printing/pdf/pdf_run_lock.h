#pragma once
// The PDF is written by one run at a time.  Each run replaces the file with its
// own pages and then grows it; two at once would each take the other's rename
// for a replaced file and write it again without the other's reports.  So a run
// holds an advisory lock on a small file next to the PDF for as long as it runs,
// and a second run that finds it held stops before it prints anything.
#include <string>

namespace zg {

class PdfRunLock {
 public:
  PdfRunLock() = default;
  // Removes the lock file and lets the lock go.
  ~PdfRunLock();
  PdfRunLock(const PdfRunLock&) = delete;
  PdfRunLock& operator=(const PdfRunLock&) = delete;

  // Takes the lock of the PDF at the path; throws std::runtime_error that says
  // why when another run holds it or the lock file cannot be made.
  void Take(const std::string& pdfPath);

  // The lock file of a PDF: its name with ".lock" added.
  static std::string LockPath(const std::string& pdfPath);

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace zg
