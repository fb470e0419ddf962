#pragma once
// The destination named on the command line: a file, a PDF, a pipe or CUPS.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backends/printing/paper/paper_size.h"
#include "devices/printer.h"

namespace zg {

// Printed pages go here when the command line names no destination.
inline constexpr std::string_view DEFAULT_PRINTER_DESTINATION = "zenithgram-printout.txt";

struct DestinationSettings {
  // A destination the user named is checked at once, so that a bad one is
  // reported before anything is typed; the default file only when a report
  // prints, so that a session that prints nothing runs in any folder.
  bool checkAtStart = true;
  // Where a printer command's standard output and error go while a full screen
  // is drawn on the terminal: appended here, to be shown once the terminal is
  // given back.  Null: they pass straight through.
  std::string* keptCommandOutput = nullptr;
  // A batch promises complete reports only at its end and where it stops, and
  // says so after MakeDurable(): a PDF may then sync, and a text file be
  // written, in groups.
  bool groupedSync = false;
  // A PDF that is there already is gone on with, as a batch resumed with
  // --from-row needs, instead of replaced.
  bool continuePdf = false;
  // Set to the number of reports the PDF gone on with holds, when there is one.
  int* pdfReportsFound = nullptr;
  // The paper of a PDF's pages and of a CUPS job; nothing: the system's paper.
  std::optional<PaperSize> paper;
  // A PDF's page before each report's pages; none when empty.
  std::function<std::string(SheetSize sheet)> frontPage{};
  // Where a text file's notices go (what a killed run left in it, taken out);
  // null: standard error.
  std::function<void(const std::string&)> notice;
};

// "-" is standard output, "|COMMAND" pipes to a shell command, "cups" or "cups:QUEUE" prints
// through CUPS, a path ending in ".pdf" makes a PDF, any other path takes the raw bytes (through
// the stream itself when it names one of the program's own, such as /dev/stdout).  A file is
// created only when the first report prints, but checked now; a CUPS queue is looked up now. Throws
// DeviceFailure naming the destination and the reason.
std::unique_ptr<PrinterDestination> OpenPrinterDestination(
    const std::string& destination, const DestinationSettings& settings = {});

// The file a destination writes (a plain or a ".pdf" path); nothing for a
// command or CUPS.
std::optional<std::string> PrinterDestinationFile(const std::string& destination);

// The lock file a run holds while it writes the destination (a PDF's); nothing
// for any other destination.
std::optional<std::string> PrinterDestinationLockFile(const std::string& destination);

}  // namespace zg
