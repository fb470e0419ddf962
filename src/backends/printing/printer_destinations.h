#pragma once
// The destination named on the command line: a file, a PDF, a pipe or CUPS.
#include <memory>
#include <string>
#include <string_view>

#include "devices/printer.h"

namespace zg {

// Printed pages go here when the command line names no destination.
inline constexpr std::string_view DEFAULT_PRINTER_DESTINATION = "zenithgram-printout.txt";

// "|COMMAND" pipes to a shell command, "cups" or "cups:QUEUE" prints through CUPS,
// a path ending in ".pdf" makes a PDF, any other path takes the raw bytes.  The
// destination is opened at once, so that a bad one is reported before anything is
// printed: throws DeviceFailure naming the destination and the reason.
std::unique_ptr<PrinterDestination> OpenPrinterDestination(const std::string& destination);

}  // namespace zg
