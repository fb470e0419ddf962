// zenithgram-cups.so: `--printer cups[:QUEUE]`, loaded only when a run prints
// through CUPS, so that no other run maps libcups and what it needs.
#include "backends/printing/cups/cups_destination.h"
#include "backends/printing/printer_module_adapter.h"

namespace {

// The argument is "MEDIA:QUEUE": the paper as CUPS names it ("a4", "letter"),
// then the queue, empty for the user's default queue.
std::unique_ptr<zg::PrinterDestination> OpenCups(const std::string& argument) {
  const std::size_t colon = argument.find(':');
  if (colon == std::string::npos) return std::make_unique<zg::CupsDestination>(argument, "");
  return std::make_unique<zg::CupsDestination>(argument.substr(colon + 1),
                                               argument.substr(0, colon));
}

}  // namespace

extern "C" const ZgPrinterModule* zenithgram_printer_module(void) {
  return zg::PrinterModuleOf<OpenCups>();
}
