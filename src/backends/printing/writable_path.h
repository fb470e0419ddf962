#pragma once
// Whether a printer destination path could take a report, found out without
// creating or opening anything, so that a bad one is reported at start-up while
// the file itself is made only when the first report prints.
#include <string>

namespace zg {

// An existing file (or FIFO, or device) must be writable; a new file needs a
// folder that exists and can be written.  Throws DeviceFailure with the message
// an open would give ("cannot open printer destination ...: reason").
void CheckWritablePath(const std::string& path);

}  // namespace zg
