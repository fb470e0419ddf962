#pragma once
// The module side of a printer module: a PrinterDestination behind the C table of
// module_interface.h.  Every exception stops here and becomes the table's error,
// and a terminating signal that came during a call is reported when it returns.
#include <memory>
#include <string>

#include "backends/printing/printer_module_interface.h"
#include "devices/printer.h"

// The entry every module defines, with the name ZG_PRINTER_MODULE_ENTRY gives.
extern "C" const ZgPrinterModule* zenithgram_printer_module(void);

namespace zg {

// How a module makes its destination from the argument the program passes.
using DestinationOpener = std::unique_ptr<PrinterDestination> (*)(const std::string& argument);

// The module's open: the destination `opener` makes, or NULL and the error.
ZgPrinterHandle* OpenModuleHandle(DestinationOpener opener, const char* argument,
                                  ZgModuleError* error);

// The table of a module with the given open; the other entries serve every module.
ZgPrinterModule PrinterModuleTable(ZgPrinterHandle* (*open)(const char*, ZgModuleError*));

// The table of the module whose destinations `opener` makes.
template <DestinationOpener opener>
const ZgPrinterModule* PrinterModuleOf() {
  static const ZgPrinterModule table =
      PrinterModuleTable([](const char* argument, ZgModuleError* error) {
        return OpenModuleHandle(opener, argument, error);
      });
  return &table;
}

}  // namespace zg
