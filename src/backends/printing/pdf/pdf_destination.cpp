#include "backends/printing/pdf/pdf_destination.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <exception>
#include <stdexcept>

#include "backends/printing/paper_form.h"
#include "devices/device_failure.h"

namespace zg {
namespace {

// Now, in the form of a PDF date, in Universal Time.
std::string PdfDateNow() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char date[32];
  std::strftime(date, sizeof date, "D:%Y%m%d%H%M%SZ", &utc);
  return date;
}

}  // namespace

PdfDestination::PdfDestination(std::string path, PaperSize paper)
    : path_(std::move(path)), paper_(paper), file_(path_) {
  struct stat info {};
  if (stat(path_.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) Fail("it is a directory");
  try {
    CheckFolderTakesNewFiles(path_);
  } catch (const std::runtime_error& error) {
    Fail(error.what());
  }
}

// A report that failed has already been reported, and its pages dropped; only
// one that never completed is left here.
PdfDestination::~PdfDestination() {
  if (report_.empty()) return;
  try {
    Publish();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "zenithgram: %s\n", failure.what());
  }
}

void PdfDestination::Write(std::string_view bytes) { report_ += bytes; }

void PdfDestination::ReportStarts(const ReportHeading& heading) {
  name_ = heading.name;
  birthDate_ = heading.birthDate;
}

void PdfDestination::ReportComplete() {
  if (!report_.empty()) Publish();
}

// The document moves on only once its new section is in the file.
void PdfDestination::Publish() {
  std::vector<PrintedPage> pages = LayOutPages(report_);
  report_.clear();
  if (pages.empty()) return;
  PdfDocument document = document_ ? *document_ : PdfDocument(paper_, PdfDateNow());
  try {
    file_.Append(document.AddPages(pages, {name_, birthDate_}, file_.Size()));
  } catch (const DeviceFailure&) {
    throw;  // a signal, which is the program's reason to end
  } catch (const std::runtime_error& error) {
    Fail(error.what());
  }
  document_ = std::move(document);
}

void PdfDestination::Fail(const std::string& reason) const {
  throw DeviceFailure(EXIT_DEVICE_FAILURE,
                      "cannot print to printer destination \"" + path_ + "\": " + reason);
}

}  // namespace zg
