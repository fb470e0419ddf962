/*
 * Makes a printer module loaded at run time look like an ordinary PrinterDestination. Each call
 * goes through the module's C function table with the opaque handle that open returned, and a
 * failure comes back in an error struct that is thrown here as a DeviceFailure.
 */
#include "backends/printing/module/module_destination.h"

#include "backends/printing/module/module_loader.h"
#include "devices/device_failure.h"

namespace zg {
namespace {

// The module filled in the error: a failure becomes the program's exception again.
void ThrowIfFailed(const ZgModuleError& error) {
  // Status 0 means success; the module side sets it before running the call.
  if (error.status != 0) throw DeviceFailure(error.status, error.message);
}

// The context is the caller's string; the text is copied during the call, so the module keeps
// ownership of its own.
void AppendText(void* context, const char* text, size_t length) {
  static_cast<std::string*>(context)->append(text, length);
}

}  // namespace

ModuleDestination::ModuleDestination(const ZgPrinterModule& module, const std::string& argument)
    : module_(module) {
  ZgModuleError error;
  handle_ = module_.open(argument.c_str(), &error);
  // If this throws, the destructor does not run, so close is never called for a handle that was
  // not made.
  ThrowIfFailed(error);
}

ModuleDestination::~ModuleDestination() { module_.close(handle_); }

void ModuleDestination::Write(std::string_view bytes) {
  ZgModuleError error;
  module_.write(handle_, bytes.data(), bytes.size(), &error);
  ThrowIfFailed(error);
}

void ModuleDestination::ReportStarts(const ReportHeading& heading) {
  ZgModuleError error;
  module_.report_starts(handle_, heading.name.data(), heading.name.size(), heading.birthDate.data(),
                        heading.birthDate.size(), &error);
  ThrowIfFailed(error);
}

void ModuleDestination::ReportComplete() {
  ZgModuleError error;
  // A signal that comes during this call is not turned into an error by the module's adapter
  // afterwards, unlike in write.
  module_.report_complete(handle_, &error);
  ThrowIfFailed(error);
}

std::string ModuleDestination::Describe() const {
  std::string text;
  module_.describe(handle_, AppendText, &text);
  return text;
}

std::unique_ptr<PrinterDestination> OpenModuleDestination(std::string_view moduleFile,
                                                          const std::string& argument) {
  const std::string path = PrinterModuleFolder() + "/" + std::string(moduleFile);
  return std::make_unique<ModuleDestination>(LoadPrinterModule(path), argument);
}

}  // namespace zg
