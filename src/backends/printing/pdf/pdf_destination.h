#pragma once
// `--printer FILE.pdf`: the printed pages typeset as a PDF.  The first report
// that prints replaces any older file of that name (unless a resumed batch goes
// on with it); every later one is appended to it as an incremental update, so that after each
// report the file is a complete PDF of every page printed so far in this run, and a report costs
// the same whether it is the first or the five hundredth.  One run at a time writes the file: a
// second run that names it fails at once.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "backends/printing/paper/paper_size.h"
#include "backends/printing/pdf/pdf_document.h"
#include "backends/printing/pdf/pdf_growing_file.h"
#include "backends/printing/pdf/pdf_run_lock.h"
#include "backends/printing/pdf/pdf_typesetter.h"
#include "devices/printer.h"

namespace zg {

// The content of a page put before each report's pages, drawn for the sheet.
using PdfFrontPage = std::function<std::string(SheetSize sheet)>;

class PdfDestination : public PrinterDestination {
 public:
  // Pages on the given paper.  A PDF that is there already is replaced by the
  // first report, or gone on with (what its cross-reference sections say read
  // back, an unfinished update at its end cut off, and said so on standard
  // error) when the PDF should continue.  Throws DeviceFailure when the file's
  // folder cannot take the PDF, when another run is writing it, or when a PDF to
  // go on with is not one this writer wrote.
  enum class Existing { REPLACE, CONTINUE };
  // Grouped syncs also write the reports' sections a group at a time, as a text
  // file's groups are written: one append once the group is due (report_groups.h)
  // and on MakeDurable().  Each section is still a whole update of its own.
  PdfDestination(std::string path, PaperSize paper, PdfSync sync = PdfSync::EACH_APPEND,
                 Existing existing = Existing::REPLACE, BackgroundSync::SyncCall syncCall = fsync);
  // A report cut short (the program ended in the middle of it) never reaches the
  // file: it holds whole reports only.  The reports a group holds are written.
  ~PdfDestination() override;
  PdfDestination(const PdfDestination&) = delete;
  PdfDestination& operator=(const PdfDestination&) = delete;

  void Write(std::string_view bytes) override;
  // The report's outline entry and the document's title are made from it.
  void ReportStarts(const ReportHeading& heading) override;
  // Throws DeviceFailure when the PDF cannot be written; the report's pages, and
  // those of the reports the group held, are then dropped, and the file stays as
  // the last report written left it.
  void ReportComplete() override;
  // The pages typeset and compressed, on any thread: only the paper is read.  The
  // front page given, drawn and compressed there too, comes first; a batch gives
  // it instead of SetFrontPage's, never with it.
  std::shared_ptr<const PreparedReport> Prepare(std::string_view reportBytes,
                                                const FrontPageDrawing& frontPage) const override;
  void CompletePreparedReport(std::string_view reportBytes,
                              const PreparedReport* prepared) override;
  // Writes the reports the group holds and syncs; throws as ReportComplete does.
  void MakeDurable() override;
  int ReportsHeld() const override { return heldReports_; }
  // The reports of the PDF gone on with; -1 when the run makes the file.
  int ReportsFound() const { return document_ ? document_->Reports() : -1; }
  // From the next report on, each starts with this page, and its bookmark
  // leads to it.
  void SetFrontPage(PdfFrontPage frontPage) { frontPage_ = std::move(frontPage); }

 private:
  void GoOnWithFile();
  void Publish();
  void Publish(std::span<const std::string_view> pages);
  bool GroupIsDue(std::chrono::steady_clock::time_point now) const;
  void WriteHeldReports();
  void DropHeldReports();
  [[noreturn]] void Fail(const std::string& reason) const;

  std::string path_;
  PdfRunLock lock_;
  PaperSize paper_;
  std::string name_;       // of the report being printed
  std::string birthDate_;  // of the report being printed
  std::string instant_;    // of the report being printed, with the true sky
  std::string report_;     // the bytes printed since the last report completed
  PdfTypesetter typesetter_;
  std::optional<PdfDocument> document_;  // with the held reports' sections
  PdfFrontPage frontPage_;
  PdfGrowingFile file_;
  bool grouped_;
  std::string held_;  // the held reports' sections, to go at the file's end
  int heldReports_ = 0;
  std::chrono::steady_clock::time_point firstHeldAt_;
  std::optional<PdfDocument> written_;  // the document as the file holds it
};

}  // namespace zg
