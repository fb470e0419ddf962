// zenithgram: the command line, the choice between the terminal and a key script,
// and the one place where a failure becomes a message and an exit status.
#include <clocale>
#include <cstdio>
#include <exception>

#include "backends/posix/posix_io.h"
#include "backends/posix/signal_events.h"
#include "backends/terminal/terminal_modes.h"
#include "batch/batch_run.h"
#include "core/command_line.h"
#include "core/printed_summary.h"
#include "core/program_messages.h"
#include "devices/device_failure.h"
#include "run_modes.h"
#include "shared_files.h"
#include "sky_choice.h"

namespace {

// How the run ended: its exit status and, unless it ended normally, why.
struct Ending {
  int status = zg::EXIT_NORMAL;
  std::string message;
};

Ending RunMode(const zg::CommandLine& line, zg::PrintedRecord& printed) {
  try {
    zg::InstallSignalEvents();
    const zg::SkyChoice sky(line);
    if (line.WithoutDialogue()) return {zg::RunWithoutDialogue(line, sky.Source()), {}};
    return {line.keys ? zg::RunHeadless(line, printed, sky.Source())
                      : zg::RunInTerminal(line, printed, sky.Source()),
            {}};
  } catch (const zg::DeviceFailure& failure) {
    // A signal also ends a printer command (the program ends it), which then
    // fails: the signal that came first is the reason the program ends, told
    // with what it stopped when the failure is the signal's own.
    if (int signalNumber = zg::PendingSignal()) {
      const int status = zg::SignalExitStatus(signalNumber);
      if (failure.ExitStatus() == status) return {status, failure.what()};
      return {status, zg::SignalMessage(signalNumber)};
    }
    return {failure.ExitStatus(), failure.what()};
  } catch (const std::exception& error) {
    return {zg::EXIT_DEVICE_FAILURE, std::string("internal error: ") + error.what()};
  }
}

// Once the terminal is given back, in the order it happened: what a printer
// command said, where the reports went, and why the program ended if it failed.
int Run(const zg::CommandLine& line) {
  zg::PrintedRecord printed;
  const Ending ending = RunMode(line, printed);
  zg::ShowCommandOutput(printed.commandOutput);
  std::string summary = zg::PrintedSummary(printed);
  if (!summary.empty() && !line.quiet) zg::PrintMessage(summary);
  if (!ending.message.empty()) zg::PrintMessage(ending.message);
  return ending.status;
}

int RunCommandLine(int argc, char** argv) {
  zg::CommandLine line;
  try {
    line = zg::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const zg::UsageError& error) {
    zg::PrintMessage(error.what());
    std::fputs(zg::UsageHint().c_str(), stderr);
    return zg::EXIT_USAGE;
  }
  if (line.help) {
    std::fputs(zg::HelpText().c_str(), stdout);
    return zg::EXIT_NORMAL;
  }
  if (line.version) {
    std::printf("zenithgram %s\n", ZENITHGRAM_VERSION);
    return zg::EXIT_NORMAL;
  }
  try {
    zg::RefuseSharedFiles(zg::FilesOf(line));
  } catch (const zg::UsageError& error) {
    zg::PrintMessage(error.what());
    return zg::EXIT_USAGE;
  }
  return Run(line);
}

}  // namespace

int main(int argc, char** argv) {
  // First of all, before the locale's files or anything else is opened: a closed
  // standard input would otherwise be the signal pipe, read as keys.
  zg::OpenMissingStandardDescriptors();
  std::setlocale(LC_ALL, "");
  const int status = RunCommandLine(argc, argv);
  // The terminal's own modes come back last, after the last message: until then
  // no Ctrl-S can stop the output and hold the program.  Keys typed behind a
  // Ctrl-C (or before a SIGTERM) were meant for the program, not for the shell.
  zg::GiveBackTerminalModes(zg::PendingSignal() != 0);
  return status;
}
