#include "backends/printing/printer_destinations.h"

#include <algorithm>

#include "backends/posix/own_streams.h"
#include "backends/printing/file_destination.h"
#include "backends/printing/module_destination.h"
#include "backends/printing/pdf/pdf_destination.h"
#include "backends/printing/pdf/pdf_run_lock.h"
#include "backends/printing/pipe_destination.h"
#include "backends/printing/standard_output_destination.h"
#include "backends/printing/writable_path.h"
#include "devices/ascii_case.h"

namespace zg {
namespace {

constexpr std::string_view PIPE_PREFIX = "|";
constexpr std::string_view CUPS_NAME = "cups";
constexpr std::string_view CUPS_QUEUE_PREFIX = "cups:";
constexpr std::string_view PDF_SUFFIX = ".pdf";

// ".pdf" in any case, as file managers show the name.
bool HasPdfSuffix(std::string_view path) {
  return path.size() > PDF_SUFFIX.size() && EndsIgnoringCase(path, PDF_SUFFIX);
}

// CUPS branch: "cups" is the user's default queue, "cups:QUEUE" a named one.  The
// CUPS destination is a module, loaded only by the runs that print through CUPS;
// its argument is "PAPER:QUEUE".
std::unique_ptr<PrinterDestination> OpenCups(std::string_view destination, PaperSize paper) {
  std::string queue;
  if (destination.starts_with(CUPS_QUEUE_PREFIX))
    queue = destination.substr(CUPS_QUEUE_PREFIX.size());
  return OpenModuleDestination(ZENITHGRAM_CUPS_MODULE, std::string(PaperName(paper)) + ":" + queue);
}

// Plain and PDF paths; commands and CUPS are told apart by their names.
bool NamesAFile(std::string_view name) {
  return !name.starts_with(PIPE_PREFIX) && name != CUPS_NAME &&
         name != STANDARD_OUTPUT_DESTINATION && !name.starts_with(CUPS_QUEUE_PREFIX);
}

}  // namespace

std::unique_ptr<PrinterDestination> OpenPrinterDestination(const std::string& destination,
                                                           const DestinationSettings& settings) {
  std::string_view name = destination;
  if (name.starts_with(PIPE_PREFIX)) {
    return std::make_unique<PipeDestination>(std::string(name.substr(PIPE_PREFIX.size())),
                                             settings.keptCommandOutput);
  }
  if (name == STANDARD_OUTPUT_DESTINATION) return std::make_unique<StandardOutputDestination>();
  // The system's paper is looked up only by the destinations that lay out sheets.
  auto paper = [&settings] { return settings.paper ? *settings.paper : SystemPaperSize(); };
  if (!NamesAFile(name)) return OpenCups(name, paper());
  if (!HasPdfSuffix(name)) {
    if (std::optional<int> stream = OwnStreamNamedBy(destination)) {
      return std::make_unique<StandardOutputDestination>(*stream, destination);
    }
  }
  if (settings.checkAtStart) CheckWritablePath(destination);
  if (HasPdfSuffix(name)) {
    auto pdf = std::make_unique<PdfDestination>(
        destination, paper(), settings.groupedSync ? PdfSync::GROUPED : PdfSync::EACH_APPEND,
        settings.continuePdf ? PdfDestination::Existing::CONTINUE
                             : PdfDestination::Existing::REPLACE);
    if (settings.pdfReportsFound != nullptr) *settings.pdfReportsFound = pdf->ReportsFound();
    if (settings.frontPage) pdf->SetFrontPage(settings.frontPage);
    return pdf;
  }
  return std::make_unique<FileDestination>(destination, settings.groupedSync, settings.notice);
}

std::optional<std::string> PrinterDestinationFile(const std::string& destination) {
  if (!NamesAFile(destination)) return std::nullopt;
  return destination;
}

std::optional<std::string> PrinterDestinationLockFile(const std::string& destination) {
  if (!NamesAFile(destination) || !HasPdfSuffix(destination)) return std::nullopt;
  return PdfRunLock::LockPath(destination);
}

}  // namespace zg
