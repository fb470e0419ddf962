#pragma once
// `--printer FILE.pdf`: the printed pages typeset as a PDF.  The file is rewritten
// whole, through a temporary file and a rename, each time a report completes, so
// that it is always a complete PDF of every page printed so far in this run.
#include <string>
#include <string_view>

#include "devices/printer.h"

namespace zg {

class PdfDestination : public PrinterDestination {
 public:
  // Throws DeviceFailure when the file's folder cannot take the PDF.
  explicit PdfDestination(std::string path);
  // Publishes pages printed since the last completed report; a failure here can
  // only be reported on standard error.
  ~PdfDestination() override;
  PdfDestination(const PdfDestination&) = delete;
  PdfDestination& operator=(const PdfDestination&) = delete;

  void Write(std::string_view bytes) override;
  void ReportStarts(std::string_view title) override;
  // Throws DeviceFailure when the PDF cannot be written.
  void ReportComplete() override;

 private:
  void Publish();
  [[noreturn]] void Fail(const std::string& reason) const;

  std::string path_;
  std::string folder_;
  std::string title_;
  std::string bytes_;
  bool unpublished_ = false;
};

}  // namespace zg
