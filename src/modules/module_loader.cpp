/*
 * Turns a module's path into the address of its entry symbol, and finds the folder such paths
 * start from. Failures leave as std::runtime_error, which the header's templates convert to the
 * program's failure type.
 */
#include "modules/module_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "modules/module_file_check.h"

namespace zg::module_loading {
namespace {

constexpr const char* OWN_FILE = "/proc/self/exe";

std::string LoaderError() {
  // dlerror() clears its message once read, so it is fetched a single time, straight after the
  // call that failed.
  const char* reason = dlerror();
  return reason ? reason : "unknown error";
}

[[noreturn]] void FailToLoad(const std::string& path, std::string reason, const ModuleKind& kind) {
  // dlerror() starts with the file name, which the message already gives.
  const std::string prefix = path + ": ";
  if (reason.starts_with(prefix)) reason.erase(0, prefix.size());
  throw std::runtime_error("cannot load the " + std::string(kind.name) + " \"" + path +
                           "\": " + reason);
}

}  // namespace

std::string Folder() {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink(OWN_FILE, error);
  if (error) {
    throw std::runtime_error(std::string("cannot find the modules: ") + OWN_FILE + ": " +
                             error.message());
  }
  return (program.parent_path() / ZENITHGRAM_MODULE_FOLDER).lexically_normal().string();
}

void* Entry(const std::string& path, const ModuleKind& kind) {
  // This has to precede dlopen, which would map a shortened file without complaint.
  if (std::optional<std::string> damage = ModuleFileDamage(path)) {
    FailToLoad(path, *damage, kind);
  }
  // RTLD_NOW: a symbol the module lacks is reported here, not in the middle of a report.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) FailToLoad(path, LoaderError(), kind);
  // The library's handle is not kept or closed, so the entry's address stays valid after the
  // return.
  void* entry = dlsym(library, kind.entry);
  if (!entry) FailToLoad(path, LoaderError(), kind);
  return entry;
}

void FailOtherVersion(const std::string& path, const ModuleKind& kind) {
  FailToLoad(path, "it is of another version of the program", kind);
}

}  // namespace zg::module_loading
