#include "backends/printing/pdf/pdf_destination.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "devices/device_failure.h"

namespace zg {
namespace {

// A report's pages as the PDF stores them, made on a batch's worker.
struct PreparedPages : PreparedReport {
  std::vector<std::string> streams;
};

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

PdfDestination::PdfDestination(std::string path, PaperSize paper, PdfSync sync)
    : path_(std::move(path)),
      paper_(paper),
      typesetter_(GridOnSheet(SheetOf(paper))),
      file_(path_, sync) {
  struct stat info {};
  const bool exists = stat(path_.c_str(), &info) == 0;
  if (exists && S_ISDIR(info.st_mode)) Fail("it is a directory");
  // A PDF grows by updates written at its end and read back, which a FIFO or a
  // device cannot take.
  if (exists && !S_ISREG(info.st_mode)) Fail("it is not a regular file, and a PDF is a file");
  try {
    CheckFolderTakesNewFiles(path_);
    lock_.Take(path_);
  } catch (const std::runtime_error& error) {
    Fail(error.what());
  }
}

void PdfDestination::Write(std::string_view bytes) { report_ += bytes; }

void PdfDestination::ReportStarts(const ReportHeading& heading) {
  name_ = heading.name;
  birthDate_ = heading.birthDate;
  instant_ = heading.instant;
}

void PdfDestination::ReportComplete() {
  if (!report_.empty()) Publish();
}

void PdfDestination::MakeDurable() {
  try {
    file_.Sync();
  } catch (const std::runtime_error& error) {
    Fail(std::string("cannot sync it: ") + error.what());
  }
}

std::shared_ptr<const PreparedReport> PdfDestination::Prepare(std::string_view reportBytes) const {
  auto prepared = std::make_shared<PreparedPages>();
  PdfTypesetter(GridOnSheet(SheetOf(paper_))).TypesetCompressed(reportBytes, prepared->streams);
  return prepared;
}

void PdfDestination::CompletePreparedReport(std::string_view reportBytes,
                                            const PreparedReport* prepared) {
  const auto* pages = dynamic_cast<const PreparedPages*>(prepared);
  if (pages == nullptr || !report_.empty()) {
    PrinterDestination::CompletePreparedReport(reportBytes, prepared);
    return;
  }
  if (!reportBytes.empty()) Publish(pages->streams);
}

void PdfDestination::Publish() {
  typesetter_.TypesetCompressed(report_, pages_);
  report_.clear();
  Publish(pages_);
}

// The document moves on only once its new section is in the file.
void PdfDestination::Publish(std::span<const std::string> pages) {
  if (pages.empty()) return;
  PdfDocument document = document_ ? *document_ : PdfDocument(paper_, PdfDateNow());
  try {
    file_.Append(document.AddPages(pages, {name_, birthDate_, instant_}, file_.Size()));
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
