#pragma once
// The streams the program was started with (standard output, standard error, a
// descriptor the shell opened for it) as the paths a user may name them by.  A
// file replaced or opened anew through such a path would lose what the stream
// holds or is about to get: written through the stream itself, as `>>` would
// append to it, it keeps all of it in order.
#include <optional>
#include <string>

namespace zg {

// The open descriptor, writable, that a path names: /dev/stdout, /dev/stderr,
// /dev/fd/N and /proc/self/fd/N by name, and any other name of a regular file or
// a pipe one of them is open on (the file the shell sent standard output to);
// standard output first, then standard error, then the others.  Nothing when
// the path names none of them.
std::optional<int> OwnStreamNamedBy(const std::string& path);

}  // namespace zg
