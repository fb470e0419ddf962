#pragma once
// The permissions the back-ends create files with (printouts, PDFs, screen logs).
#include <sys/types.h>

namespace zg {

// Read and write for everyone, narrowed by the user's umask as for any new document.
inline constexpr mode_t NEW_FILE_MODE = 0666;

}  // namespace zg
