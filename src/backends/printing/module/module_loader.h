#pragma once
// Finds a printer module beside the program and loads it.  The modules sit in a
// folder fixed relative to the program's own file, both where it is installed and
// in the build tree, so a copy of the program finds the modules of its own build.
#include <string>

#include "backends/printing/module/module_interface.h"

namespace zg {

// The folder of the modules, found from /proc/self/exe; throws DeviceFailure
// when the program cannot tell where its own file is.
std::string PrinterModuleFolder();

// Loads the module file at `path` (it then stays loaded) and returns its table;
// throws DeviceFailure naming the file and the loader's reason.
const ZgPrinterModule& LoadPrinterModule(const std::string& path);

}  // namespace zg
