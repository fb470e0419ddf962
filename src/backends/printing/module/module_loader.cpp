#include "backends/printing/module/module_loader.h"

#include <dlfcn.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "devices/device_failure.h"

namespace zg {
namespace {

constexpr const char* OWN_FILE = "/proc/self/exe";

[[noreturn]] void FailToLoad(const std::string& path, std::string reason) {
  // dlerror() starts with the file name, which the message already gives.
  const std::string prefix = path + ": ";
  if (reason.starts_with(prefix)) reason.erase(0, prefix.size());
  throw DeviceFailure(EXIT_DEVICE_FAILURE,
                      "cannot load the printer module \"" + path + "\": " + reason);
}

std::string LoaderError() {
  const char* reason = dlerror();
  return reason ? reason : "unknown error";
}

}  // namespace

std::string PrinterModuleFolder() {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink(OWN_FILE, error);
  if (error) {
    throw DeviceFailure(EXIT_DEVICE_FAILURE, std::string("cannot find the printer modules: ") +
                                                 OWN_FILE + ": " + error.message());
  }
  return (program.parent_path() / ZENITHGRAM_MODULE_FOLDER).lexically_normal().string();
}

const ZgPrinterModule& LoadPrinterModule(const std::string& path) {
  // RTLD_NOW: a symbol the module lacks is reported here, not in the middle of a report.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) FailToLoad(path, LoaderError());
  auto entry = reinterpret_cast<ZgPrinterModuleEntry>(dlsym(library, ZG_PRINTER_MODULE_ENTRY));
  if (!entry) FailToLoad(path, LoaderError());
  const ZgPrinterModule* module = entry();
  if (!module || module->version != ZG_PRINTER_MODULE_VERSION) {
    FailToLoad(path, "it is of another version of the program");
  }
  return *module;
}

}  // namespace zg
