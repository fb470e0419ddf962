// zenithgram-pdf.so: `--printer FILE.pdf`, loaded only when a run prints to a PDF,
// so that no other run maps zlib.
#include "backends/printing/module_adapter.h"
#include "backends/printing/pdf_destination.h"

namespace {

std::unique_ptr<zg::PrinterDestination> OpenPdf(const std::string& path) {
  return std::make_unique<zg::PdfDestination>(path);
}

}  // namespace

extern "C" const ZgPrinterModule* zenithgram_printer_module(void) {
  return zg::PrinterModuleOf<OpenPdf>();
}
