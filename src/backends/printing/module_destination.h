#pragma once
// The program side of a printer module: its destination as a PrinterDestination,
// each failure the module reports thrown again as the DeviceFailure it was.
#include <memory>
#include <string>
#include <string_view>

#include "backends/printing/printer_module_interface.h"
#include "devices/printer.h"

namespace zg {

class ModuleDestination : public PrinterDestination {
 public:
  // Opens the module's destination for the argument; throws DeviceFailure when
  // the module cannot.
  ModuleDestination(const ZgPrinterModule& module, const std::string& argument);
  ~ModuleDestination() override;
  ModuleDestination(const ModuleDestination&) = delete;
  ModuleDestination& operator=(const ModuleDestination&) = delete;

  void Write(std::string_view bytes) override;
  void ReportStarts(const ReportHeading& heading) override;
  void ReportComplete() override;
  std::string Describe() const override;

 private:
  const ZgPrinterModule& module_;
  ZgPrinterHandle* handle_;
};

// The printer module at `path`; throws DeviceFailure naming the file and the
// loader's reason.
const ZgPrinterModule& LoadPrinterModule(const std::string& path);

// The destination for `argument` of the module file `moduleFile` in the program's
// module folder; throws DeviceFailure when the module cannot be loaded or opened.
std::unique_ptr<PrinterDestination> OpenModuleDestination(std::string_view moduleFile,
                                                          const std::string& argument);

}  // namespace zg
