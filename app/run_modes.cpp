#include "run_modes.h"

#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "backends/headless/key_script.h"
#include "backends/headless/screen_log.h"
#include "backends/posix/file_identity.h"
#include "backends/posix/signal_events.h"
#include "backends/printing/printer_destinations.h"
#include "backends/printing/standard_output_destination.h"
#include "backends/terminal/terminal_clock.h"
#include "backends/terminal/terminal_keyboard.h"
#include "backends/terminal/terminal_modes.h"
#include "backends/terminal/terminal_view.h"
#include "devices/clock.h"
#include "devices/device_failure.h"
#include "devices/devices.h"
#include "session/program.h"

namespace zg {
namespace {

std::string PrinterName(const CommandLine& line) {
  return line.printer.empty() ? std::string(DEFAULT_PRINTER_DESTINATION) : line.printer;
}

// While the screen is drawn, a destination's notices wait with the command's
// output to be shown once the terminal is given back; otherwise they go to
// standard error at once.
std::function<void(const std::string&)> KeptNotices(std::string* kept) {
  if (kept == nullptr) return {};
  return [kept](const std::string& notice) { *kept += "zenithgram: warning: " + notice + "\n"; };
}

// The destination, counted.  Only a destination the user named is checked at
// once: the default file must not keep a session that prints nothing from
// running in a folder that cannot be written.
class CountedPrinter {
 public:
  CountedPrinter(const CommandLine& line, PrintedRecord& printed, std::string* keptCommandOutput)
      : destination_(
            OpenPrinterDestination(PrinterName(line), {.checkAtStart = !line.printer.empty(),
                                                       .keptCommandOutput = keptCommandOutput,
                                                       .paper = line.paper,
                                                       .notice = KeptNotices(keptCommandOutput)})),
        counted_(*destination_, PrinterName(line), printed) {}
  PrinterDestination& Destination() { return counted_; }

 private:
  std::unique_ptr<PrinterDestination> destination_;
  CountingDestination counted_;
};

// The printer bytes would be drawn over the dialogue's own screen.
void RefuseTerminalAsPrinter(const CommandLine& line) {
  if (line.printer != STANDARD_OUTPUT_DESTINATION || isatty(STDOUT_FILENO) == 0) return;
  if (IdentityOfOpenFile(STDOUT_FILENO) != IdentityOfOpenFile(STDIN_FILENO)) return;
  throw DeviceFailure(EXIT_USAGE,
                      "--printer - writes the printer bytes to standard output, which is the "
                      "terminal the dialogue runs on; redirect it (--printer - > FILE, or | lp) "
                      "or name a file");
}

// The keys, with a snapshot of the screen each time one is taken when a screen
// log is asked for.
class LoggedKeys {
 public:
  LoggedKeys(const CommandLine& line, Keyboard& keys, const Screen& screen) : keys_(keys) {
    if (!line.screenLog) return;
    log_.emplace(*line.screenLog);
    logging_.emplace(keys, screen, *log_);
  }
  Keyboard& Keys() { return logging_ ? static_cast<Keyboard&>(*logging_) : keys_; }
  // The screen as the program left it, however it ended.
  void LastSnapshot(const Screen& screen) {
    if (log_) log_->Snapshot(screen);
  }

 private:
  Keyboard& keys_;
  std::optional<ScreenLog> log_;
  std::optional<ScreenLoggingKeyboard> logging_;
};

// The terminal shows the screen when the program waits for a key or pauses.
// Printing can take a while as well (a command, a CUPS server, a slow device), so
// the screen is shown before every printer operation: the waiting message and the
// printing notice are in view while the pages go out, not the screen before them.
// Between two operations the terminal is attended to as at a key wait: a resize,
// a Ctrl-Z (the operation in progress has finished, the next waits until fg).
class ScreenShownWhilePrinting : public PrinterDestination {
 public:
  ScreenShownWhilePrinting(PrinterDestination& destination, TerminalKeyboard& keys)
      : destination_(destination), keys_(keys) {}
  void Write(std::string_view bytes) override {
    keys_.Attend();
    destination_.Write(bytes);
  }
  void ReportStarts(const ReportHeading& heading) override {
    keys_.Attend();
    destination_.ReportStarts(heading);
  }
  void ReportComplete() override {
    keys_.Attend();
    destination_.ReportComplete();
  }
  std::string Describe() const override { return destination_.Describe(); }

 private:
  PrinterDestination& destination_;
  TerminalKeyboard& keys_;
};

void RunLogged(Devices& devices, LoggedKeys& keys, const PositionsSource& sky) {
  try {
    RunProgram(devices, sky);
  } catch (const DeviceFailure&) {
    try {
      keys.LastSnapshot(devices.screen);
    } catch (const DeviceFailure&) {
      // The first failure is the one to report.
    }
    throw;
  }
  keys.LastSnapshot(devices.screen);
}

}  // namespace

int RunHeadless(const CommandLine& line, PrintedRecord& printed, const PositionsSource& sky) {
  Screen screen;
  KeyScriptKeyboard script(*line.keys);
  // No full screen is drawn: a printer command's output may go straight out.
  CountedPrinter destination(line, printed, nullptr);
  Printer printer(destination.Destination());
  LoggedKeys keys(line, script, screen);
  SilentClock clock;
  Devices devices{screen, keys.Keys(), printer, clock};
  RunLogged(devices, keys, sky);
  return EXIT_NORMAL;
}

int RunInTerminal(const CommandLine& line, PrintedRecord& printed, const PositionsSource& sky) {
  if (isatty(STDIN_FILENO) == 0) {
    throw DeviceFailure(EXIT_USAGE,
                        "standard input is not a terminal; give the keys with --keys FILE "
                        "(or --keys - to read them from standard input)");
  }
  RefuseTerminalAsPrinter(line);
  // Before anything is written to the terminal, a message included: a Ctrl-S
  // typed at start-up must not stop the output.
  TakeOverTerminalModes(STDIN_FILENO);
  Screen screen;
  CountedPrinter destination(line, printed, &printed.commandOutput);
  // A resize, Ctrl-Z and fg reach the key loop as events; ncurses, which would
  // act on them inside its signal handlers, leaves them alone when ours are there.
  InstallTerminalEvents();
  TerminalView view(screen);
  TerminalKeyboard terminalKeys(view);
  ScreenShownWhilePrinting shownDestination(destination.Destination(), terminalKeys);
  Printer printer(shownDestination);
  LoggedKeys keys(line, terminalKeys, screen);
  TerminalClock clock(view);
  Devices devices{screen, keys.Keys(), printer, clock};
  RunLogged(devices, keys, sky);
  view.Close(true);
  return EXIT_NORMAL;
}

}  // namespace zg
