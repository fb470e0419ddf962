#pragma once
// Whether a printer destination path could take a report, found out without
// creating or opening anything, so that a bad one is reported at start-up while
// the file itself is made only when the first report prints.
#include <string>
#include <string_view>

namespace zg {

// Why a path that is a symbolic link to nothing takes no printout: a file made
// through a link would be made wherever whoever put the link there chose.
inline constexpr std::string_view LINK_TO_NOTHING =
    "it is a symbolic link to a file that does not exist, and a printout is never created "
    "through a link";

// Whether the path is a symbolic link whose file does not exist.
bool IsLinkToNothing(const std::string& path);

// An existing file (or FIFO, or device) must be writable; a new file needs a
// folder that exists and can be written, and a path that is no link to nothing.  Throws
// DeviceFailure with the message an open would give ("cannot open printer destination ...:
// reason").
void CheckWritablePath(const std::string& path);

}  // namespace zg
