/*
 * Lists the files a command line names and compares them in pairs, throwing at the first clash.
 * FilesOf builds the list, RefuseSharedFiles walks it, and OneFile decides each pair: by device
 * and inode when an input is involved, through NameTheSameFile when both are outputs.
 */
#include "shared_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "backends/posix/file_identity.h"
#include "backends/printing/printer_destinations.h"
#include "core/shown_value.h"

namespace zg {
namespace {

constexpr std::string_view STANDARD_INPUT = "-";
constexpr std::string_view STANDARD_OUTPUT = "-";  // --output - is standard output

void Add(std::vector<NamedFile>& files, std::string option, const std::optional<std::string>& path,
         FileUse use) {
  if (path) files.push_back({std::move(option), *path, use});
}

// The file behind a name, unless it is a character device (a terminal, /dev/null).
std::optional<FileIdentity> SharableIdentity(const NamedFile& file) {
  struct stat status {};
  // Standard input is asked through its descriptor, since it has no path; an output called "-" is
  // looked up as an ordinary name.
  const bool standardInput = file.use == FileUse::INPUT && file.path == STANDARD_INPUT;
  const int found = standardInput ? fstat(STDIN_FILENO, &status) : stat(file.path.c_str(), &status);
  if (found != 0 || S_ISCHR(status.st_mode)) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino};
}

bool OneFile(const NamedFile& first, const NamedFile& second) {
  // An output may not exist yet, and stat would then yield no identity to compare.
  if (first.use == FileUse::OUTPUT && second.use == FileUse::OUTPUT) {
    return NameTheSameFile(first.path, second.path);
  }
  const std::optional<FileIdentity> a = SharableIdentity(first);
  // Two empty optionals compare equal, so without testing a, two missing files or two terminals
  // would count as one.
  return a && a == SharableIdentity(second);
}

std::string Named(const NamedFile& file) {
  if (file.use == FileUse::INPUT && file.path == STANDARD_INPUT) {
    return file.option + " - (standard input)";
  }
  return file.option + " " + Quoted(file.path);
}

}  // namespace

std::vector<NamedFile> FilesOf(const CommandLine& line) {
  std::vector<NamedFile> files;
  Add(files, "--keys", line.keys, FileUse::INPUT);
  Add(files, "--batch", line.batch, FileUse::INPUT);
  Add(files, "--screen-log", line.screenLog, FileUse::OUTPUT);
  const std::string printer =
      line.printer.empty() ? std::string(DEFAULT_PRINTER_DESTINATION) : line.printer;
  Add(files, line.printer.empty() ? "the default printer destination" : "--printer",
      PrinterDestinationFile(printer), FileUse::OUTPUT);
  Add(files, "the lock file of --printer", PrinterDestinationLockFile(printer), FileUse::OUTPUT);
  // Standard output is no named file, so it stays out of the comparison.
  if (line.output != std::string(STANDARD_OUTPUT))
    Add(files, "--output", line.output, FileUse::OUTPUT);
  return files;
}

void RefuseSharedFiles(std::span<const NamedFile> files) {
  for (std::size_t i = 0; i < files.size(); ++i) {
    for (std::size_t j = i + 1; j < files.size(); ++j) {
      // Two inputs may be one file: --keys and --batch can name the same path.
      if (files[i].use == FileUse::INPUT && files[j].use == FileUse::INPUT) continue;
      if (!OneFile(files[i], files[j])) continue;
      // Two inputs were skipped above, so equal uses here mean two outputs.
      const bool bothOutputs = files[i].use == files[j].use;
      throw UsageError(
          Named(files[i]) + " and " + Named(files[j]) + " are one file; " +
          (bothOutputs ? "give each its own file" : "a run never writes into its own input"));
    }
  }
}

}  // namespace zg
