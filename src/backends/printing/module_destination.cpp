/*
 * Passes printer calls on to the C function table of a loaded module and turns a failure the
 * module leaves in its error record into a DeviceFailure. OpenModuleDestination finds the module
 * file, loads its table and constructs the destination, whose handle goes back to the module with
 * every later call until the destructor closes it. The table is held by reference, so it must
 * outlive the destination.
 */
#include "backends/printing/module_destination.h"

#include "devices/device_failure.h"
#include "modules/module_failure.h"
#include "modules/module_loader.h"

namespace zg {
namespace {

static_assert(int{ZG_MODULE_FAILED} == int{EXIT_DEVICE_FAILURE}, "a module fails as a device does");

constexpr ModuleKind PRINTER_MODULE = {"printer module", ZG_PRINTER_MODULE_ENTRY,
                                       ZG_PRINTER_MODULE_VERSION};

// Appends, so a module may hand over its description in pieces; the length comes with the text, so
// no ending zero is needed.
void AppendText(void* context, const char* text, size_t length) {
  static_cast<std::string*>(context)->append(text, length);
}

}  // namespace

ModuleDestination::ModuleDestination(const ZgPrinterModule& module, const std::string& argument)
    : module_(module) {
  ZgModuleError error;
  handle_ = module_.open(argument.c_str(), &error);
  // A throw here leaves the constructor, so the destructor does not run and close is not called
  // for a failed open.
  ThrowIfFailed<DeviceFailure>(error);
}

ModuleDestination::~ModuleDestination() { module_.close(handle_); }

void ModuleDestination::Write(std::string_view bytes) {
  ZgModuleError error;
  module_.write(handle_, bytes.data(), bytes.size(), &error);
  ThrowIfFailed<DeviceFailure>(error);
}

void ModuleDestination::ReportStarts(const ReportHeading& heading) {
  ZgModuleError error;
  module_.report_starts(handle_, heading.name.data(), heading.name.size(), heading.birthDate.data(),
                        heading.birthDate.size(), &error);
  ThrowIfFailed<DeviceFailure>(error);
}

void ModuleDestination::ReportComplete() {
  ZgModuleError error;
  module_.report_complete(handle_, &error);
  ThrowIfFailed<DeviceFailure>(error);
}

std::string ModuleDestination::Describe() const {
  std::string text;
  module_.describe(handle_, AppendText, &text);
  return text;
}

const ZgPrinterModule& LoadPrinterModule(const std::string& path) {
  return LoadModuleTable<ZgPrinterModule, DeviceFailure>(path, PRINTER_MODULE);
}

std::unique_ptr<PrinterDestination> OpenModuleDestination(std::string_view moduleFile,
                                                          const std::string& argument) {
  const std::string path = ModuleFolder<DeviceFailure>() + "/" + std::string(moduleFile);
  return std::make_unique<ModuleDestination>(LoadPrinterModule(path), argument);
}

}  // namespace zg
