#pragma once
// Finds a run-time module beside the program and loads it: the CUPS destination,
// the sky, and whatever other library a run maps only when it needs it.  The
// modules sit in a folder fixed relative to the program's own file, both where it
// is installed and in the build tree, so a copy of the program finds the modules
// of its own build.  Every failure is thrown as the program's failure type, with
// the status of a failed module and a message that names the file.
#include <stdexcept>
#include <string>
#include <string_view>

#include "modules/module_error.h"
#include "modules/module_failure.h"

namespace zg {

// What the program knows of a kind of module before it loads one.
struct ModuleKind {
  std::string_view name;  // in messages: "printer module", "sky module"
  const char* entry;      // the one symbol such a module exports
  int version;            // of the table the program was built with
};

namespace module_loading {

// The steps that can fail, each throwing std::runtime_error with the message the
// user reads; the templates below throw it again as the program's failure.
std::string Folder();
void* Entry(const std::string& path, const ModuleKind& kind);
[[noreturn]] void FailOtherVersion(const std::string& path, const ModuleKind& kind);

template <StatusFailure Failure, typename Step>
decltype(auto) AsFailure(Step step) {
  try {
    return step();
  } catch (const std::runtime_error& failure) {
    throw Failure(ZG_MODULE_FAILED, failure.what());
  }
}

}  // namespace module_loading

// The folder of the modules, found from /proc/self/exe; throws Failure when the
// program cannot tell where its own file is.
template <StatusFailure Failure>
std::string ModuleFolder() {
  return module_loading::AsFailure<Failure>(module_loading::Folder);
}

// Loads the module file at `path` (it then stays loaded) and returns the table its
// entry gives, of the version the program was built with; every table starts with
// its version.  Throws Failure naming the file and the loader's reason.
template <typename Table, StatusFailure Failure>
const Table& LoadModuleTable(const std::string& path, const ModuleKind& kind) {
  return module_loading::AsFailure<Failure>([&]() -> const Table& {
    using Entry = const Table* (*)();
    const Table* table = reinterpret_cast<Entry>(module_loading::Entry(path, kind))();
    if (!table || table->version != kind.version) module_loading::FailOtherVersion(path, kind);
    return *table;
  });
}

}  // namespace zg
