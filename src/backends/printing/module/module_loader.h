#pragma once
// Finds a run-time module beside the program and loads it: a printer module (the
// CUPS destination) or the sky module (the Swiss Ephemeris).  The modules sit in a
// folder fixed relative to the program's own file, both where it is installed and
// in the build tree, so a copy of the program finds the modules of its own build.
#include <string>
#include <string_view>

#include "backends/printing/module/module_interface.h"

namespace zg {

// The folder of the modules, found from /proc/self/exe; throws DeviceFailure
// when the program cannot tell where its own file is.
std::string PrinterModuleFolder();

// Throws DeviceFailure: the module file of the given kind ("printer module")
// cannot be used, and why.
[[noreturn]] void FailToLoadModule(const std::string& path, std::string reason,
                                   std::string_view kind);

// Loads the module file at `path` (it then stays loaded) and returns its entry
// function `entryName`; throws DeviceFailure naming the file and the loader's reason.
void* ModuleEntry(const std::string& path, const char* entryName, std::string_view kind);

// The table the module's entry returns, of the version the program was built
// with; every table starts with its version.  Throws DeviceFailure.
template <typename Table>
const Table& LoadModuleTable(const std::string& path, const char* entryName, int version,
                             std::string_view kind) {
  using Entry = const Table* (*)();
  const auto entry = reinterpret_cast<Entry>(ModuleEntry(path, entryName, kind));
  const Table* table = entry();
  if (!table || table->version != version) {
    FailToLoadModule(path, "it is of another version of the program", kind);
  }
  return *table;
}

// The printer module at `path`; throws DeviceFailure naming the file and the
// loader's reason.
const ZgPrinterModule& LoadPrinterModule(const std::string& path);

}  // namespace zg
