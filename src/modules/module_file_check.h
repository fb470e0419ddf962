#pragma once
// Whether a module's file holds all that its ELF headers say it does.  The
// dynamic loader maps a file cut short (a copy that stopped, a full disk) without
// a word and the program dies of SIGBUS when it touches a page past the end, so
// the loader checks the file first.
#include <optional>
#include <string>

namespace zg::module_loading {

// What is wrong with the file at path, or nothing when its ELF headers, its
// segments and its section table all lie within it.  A file that is no 64-bit
// ELF object, or that cannot be read, is left to the loader to say what it is.
std::optional<std::string> ModuleFileDamage(const std::string& path);

}  // namespace zg::module_loading
