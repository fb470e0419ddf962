#pragma once
// A run's input is never its output, and two outputs never share a file: the
// files a command line names, each with what the run does with it, checked
// before anything is opened for writing.
#include <span>
#include <string>
#include <vector>

#include "core/command_line.h"

namespace zg {

enum class FileUse { INPUT, OUTPUT };

struct NamedFile {
  std::string option;  // "--keys", or how the message names it
  std::string path;    // "-" for an input is standard input
  FileUse use;
};

// The files of the command line, one line each, and the lock file that a PDF is
// written under.
std::vector<NamedFile> FilesOf(const CommandLine& line);

// Throws UsageError when an input and an output are one file (by device and
// inode), or two outputs are (also when neither exists yet).  A terminal or
// another character device may well be both.
void RefuseSharedFiles(std::span<const NamedFile> files);

}  // namespace zg
