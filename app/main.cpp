// zenithgram: the command line, the choice between the terminal and a key script,
// and the one place where a failure becomes a message and an exit status.
#include <clocale>
#include <cstdio>
#include <exception>
#include <string_view>

#include "backends/posix/posix_io.h"
#include "backends/posix/signal_events.h"
#include "backends/terminal/terminal_modes.h"
#include "batch_run.h"
#include "command_line.h"
#include "devices/device_failure.h"
#include "message_text.h"
#include "run_modes.h"

namespace {

// Every message goes through here, broken into lines a terminal shows whole.
void PrintMessage(std::string_view message) {
  std::fputs(zg::MessageText(message).c_str(), stderr);
}

int Run(const zg::CommandLine& line) {
  try {
    zg::InstallSignalEvents();
    if (line.WithoutDialogue()) return zg::RunWithoutDialogue(line);
    return line.keys ? zg::RunHeadless(line) : zg::RunInTerminal(line);
  } catch (const zg::DeviceFailure& failure) {
    // Ctrl-C reaches a printer command too, which then fails: the signal that came
    // first is the reason the program ends.
    if (int signalNumber = zg::PendingSignal()) {
      PrintMessage(zg::SignalMessage(signalNumber));
      return zg::SignalExitStatus(signalNumber);
    }
    PrintMessage(failure.what());
    return failure.ExitStatus();
  } catch (const std::exception& error) {
    PrintMessage(std::string("internal error: ") + error.what());
    return zg::EXIT_DEVICE_FAILURE;
  }
}

int RunCommandLine(int argc, char** argv) {
  zg::CommandLine line;
  try {
    line = zg::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const zg::UsageError& error) {
    PrintMessage(error.what());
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
