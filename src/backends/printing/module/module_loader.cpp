/*
 * Turns a module file into a table of C functions the program can call. ModuleEntry maps the
 * library and looks up its entry symbol, LoadModuleTable in the header calls that entry and checks
 * the version, and LoadPrinterModule binds both to the printer module's table. A failure at any of
 * these steps goes through FailToLoadModule, so a caller gets a usable table or an exception.
 */
#include "backends/printing/module/module_loader.h"

#include <dlfcn.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "devices/device_failure.h"

namespace zg {
namespace {

constexpr const char* OWN_FILE = "/proc/self/exe";

std::string LoaderError() {
  // Reading the error also clears it, so the pointer is kept and tested instead of calling
  // dlerror() twice.
  const char* reason = dlerror();
  return reason ? reason : "unknown error";
}

}  // namespace

void FailToLoadModule(const std::string& path, std::string reason, std::string_view kind) {
  // dlerror() starts with the file name, which the message already gives.
  const std::string prefix = path + ": ";
  // For "/m/a.so", the reason "/m/a.so: file too short" becomes "file too short".
  if (reason.starts_with(prefix)) reason.erase(0, prefix.size());
  throw DeviceFailure(EXIT_DEVICE_FAILURE,
                      "cannot load the " + std::string(kind) + " \"" + path + "\": " + reason);
}

std::string PrinterModuleFolder() {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink(OWN_FILE, error);
  if (error) {
    throw DeviceFailure(EXIT_DEVICE_FAILURE, std::string("cannot find the modules: ") + OWN_FILE +
                                                 ": " + error.message());
  }
  return (program.parent_path() / ZENITHGRAM_MODULE_FOLDER).lexically_normal().string();
}

void* ModuleEntry(const std::string& path, const char* entryName, std::string_view kind) {
  // RTLD_NOW: a symbol the module lacks is reported here, not in the middle of a report.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  // The library handle is dropped without dlclose(), because the returned address points into the
  // mapped library.
  if (!library) FailToLoadModule(path, LoaderError(), kind);
  void* entry = dlsym(library, entryName);
  if (!entry) FailToLoadModule(path, LoaderError(), kind);
  return entry;
}

const ZgPrinterModule& LoadPrinterModule(const std::string& path) {
  return LoadModuleTable<ZgPrinterModule>(path, ZG_PRINTER_MODULE_ENTRY, ZG_PRINTER_MODULE_VERSION,
                                          "printer module");
}

}  // namespace zg
