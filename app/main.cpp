// zenithgram: the command line, the choice between the terminal and a key script,
// and the one place where a failure becomes a message and an exit status.
#include <clocale>
#include <cstdio>
#include <exception>

#include "backends/posix/signal_events.h"
#include "batch_run.h"
#include "command_line.h"
#include "devices/device_failure.h"
#include "run_modes.h"

namespace {

int Run(const zg::CommandLine& line) {
  try {
    zg::InstallSignalEvents();
    if (line.WithoutDialogue()) return zg::RunWithoutDialogue(line);
    return line.keys ? zg::RunHeadless(line) : zg::RunInTerminal(line);
  } catch (const zg::DeviceFailure& failure) {
    // Ctrl-C reaches a printer command too, which then fails: the signal that came
    // first is the reason the program ends.
    if (int signalNumber = zg::PendingSignal()) {
      std::fprintf(stderr, "zenithgram: %s\n", zg::SignalMessage(signalNumber));
      return zg::SignalExitStatus(signalNumber);
    }
    std::fprintf(stderr, "zenithgram: %s\n", failure.what());
    return failure.ExitStatus();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zenithgram: internal error: %s\n", error.what());
    return zg::EXIT_DEVICE_FAILURE;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  zg::CommandLine line;
  try {
    line = zg::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const zg::UsageError& error) {
    std::fprintf(stderr, "zenithgram: %s\n%s", error.what(), zg::UsageHint().c_str());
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
