#include "backends/printing/pdf/pdf_destination.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <optional>
#include <stdexcept>

#include "backends/posix/posix_io.h"
#include "backends/posix/unique_fd.h"
#include "backends/printing/pdf/pdf_syntax.h"
#include "backends/printing/pdf/pdf_written_file.h"
#include "devices/device_failure.h"
#include "devices/report_groups.h"

namespace zg {
namespace {

// A report's pages as the PDF stores them, made on a batch's worker.
struct PreparedPages : PreparedReport {
  std::vector<std::string> streams;
  std::vector<std::string_view> pages;  // the streams, as the document takes them
};

// A typesetter for each of a batch's workers, kept for its next report so that
// its room is found once, and made again only for other paper.
PdfTypesetter& WorkersTypesetter(PaperSize paper) {
  struct Kept {
    PaperSize paper;
    PdfTypesetter typesetter;
  };
  thread_local std::optional<Kept> kept;
  if (!kept || kept->paper != paper)
    kept.emplace(Kept{paper, PdfTypesetter(GridOnSheet(SheetOf(paper)))});
  return kept->typesetter;
}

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

PdfDestination::PdfDestination(std::string path, PaperSize paper, PdfSync sync, Existing existing,
                               BackgroundSync::SyncCall syncCall)
    : path_(std::move(path)),
      paper_(paper),
      typesetter_(GridOnSheet(SheetOf(paper))),
      file_(path_, sync, syncCall),
      grouped_(sync == PdfSync::GROUPED) {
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
  if (existing == Existing::CONTINUE) GoOnWithFile();
}

PdfDestination::~PdfDestination() {
  try {
    WriteHeldReports();
  } catch (const DeviceFailure& failure) {
    std::fprintf(stderr, "zenithgram: %s\n", failure.what());
  }
}

// Under the lock, so that no other run changes the file while it is read back.
void PdfDestination::GoOnWithFile() {
  UniqueFd fd(open(path_.c_str(), O_RDWR | O_CLOEXEC));
  if (!fd.IsOpen() && errno == ENOENT) return;  // nothing yet: the first report makes it
  if (!fd.IsOpen()) Fail("cannot open it to go on with it: " + ErrorText(errno));
  off_t cut = 0;
  try {
    const PdfWrittenFile written(fd.Get());
    document_ = PdfDocument::GoingOnWith(paper_, written);
    cut = written.Size() - written.End();
    file_.GoOnWith(std::move(fd), written.End());
  } catch (const std::runtime_error& error) {
    Fail(std::string("it is not a PDF that zenithgram wrote, so a run cannot go on with it (") +
         error.what() + "); name another PDF, or remove this one to print it anew");
  }
  std::string note = "going on with \"" + path_ + "\", which holds " +
                     std::to_string(document_->Reports()) +
                     (document_->Reports() == 1 ? " report" : " reports");
  if (cut > 0) {
    note += ", after cutting off the " + std::to_string(cut) +
            " bytes of an update that a stopped run left unfinished";
  }
  std::fprintf(stderr, "zenithgram: %s\n", note.c_str());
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
  WriteHeldReports();
  try {
    file_.Sync();
  } catch (const std::runtime_error& error) {
    Fail(std::string("cannot sync it: ") + error.what());
  }
}

std::shared_ptr<const PreparedReport> PdfDestination::Prepare(
    std::string_view reportBytes, const FrontPageDrawing& frontPage) const {
  auto prepared = std::make_shared<PreparedPages>();
  const SheetSize sheet = SheetOf(paper_);
  WorkersTypesetter(paper_).TypesetCompressed(reportBytes, prepared->streams);
  // A report of no pages gets no front page, as Publish would give it none.
  if (frontPage && !prepared->streams.empty()) {
    prepared->streams.emplace(prepared->streams.begin(),
                              FlateCompressed(frontPage(sheet.width, sheet.height)));
  }
  prepared->pages.assign(prepared->streams.begin(), prepared->streams.end());
  return prepared;
}

void PdfDestination::CompletePreparedReport(std::string_view reportBytes,
                                            const PreparedReport* prepared) {
  const auto* pages = dynamic_cast<const PreparedPages*>(prepared);
  if (pages == nullptr || !report_.empty()) {
    PrinterDestination::CompletePreparedReport(reportBytes, prepared);
    return;
  }
  if (!reportBytes.empty()) Publish(pages->pages);
}

// The pages stay in the typesetter's room, from which the section takes them.
void PdfDestination::Publish() {
  const std::span<const std::string_view> pages = typesetter_.TypesetCompressed(report_);
  report_.clear();
  Publish(pages);
}

// The report's section joins the held ones, which go into the file now unless
// they are a group that is not yet due.
void PdfDestination::Publish(std::span<const std::string_view> pages) {
  if (pages.empty()) return;
  std::string front;
  std::vector<std::string_view> withFront;
  if (frontPage_) {
    front = FlateCompressed(frontPage_(SheetOf(paper_)));
    withFront.emplace_back(front);
    withFront.insert(withFront.end(), pages.begin(), pages.end());
    pages = withFront;
  }
  const auto now = std::chrono::steady_clock::now();
  if (heldReports_ == 0) {
    written_ = document_;
    firstHeldAt_ = now;
  }
  if (!document_) document_.emplace(paper_, PdfDateNow());
  try {
    document_->AddPages(pages, {name_, birthDate_, instant_},
                        file_.Size() + static_cast<off_t>(held_.size()), held_);
  } catch (const std::runtime_error& error) {
    DropHeldReports();
    Fail(error.what());
  }
  ++heldReports_;
  if (!grouped_ || GroupIsDue(now)) WriteHeldReports();
}

bool PdfDestination::GroupIsDue(std::chrono::steady_clock::time_point now) const {
  return ReportGroupIsDue(held_.size(), firstHeldAt_, now);
}

// The document goes back to what the file holds when the sections do not go in:
// the append cuts them off whole.
void PdfDestination::WriteHeldReports() {
  if (heldReports_ == 0) return;
  try {
    file_.Append(held_);
  } catch (const DeviceFailure&) {
    DropHeldReports();
    throw;  // a signal, which is the program's reason to end
  } catch (const std::runtime_error& error) {
    DropHeldReports();
    Fail(error.what());
  }
  held_.clear();
  heldReports_ = 0;
}

void PdfDestination::DropHeldReports() {
  document_ = written_;
  held_.clear();
  heldReports_ = 0;
}

void PdfDestination::Fail(const std::string& reason) const {
  throw DeviceFailure(EXIT_DEVICE_FAILURE,
                      "cannot print to printer destination \"" + path_ + "\": " + reason);
}

}  // namespace zg
