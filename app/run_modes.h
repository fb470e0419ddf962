#pragma once
// The two ways the program runs: on the terminal, or headless from a key script.
// Both return the exit status of a normal end and throw DeviceFailure otherwise;
// the terminal is given back before the exception leaves.
#include "command_line.h"

namespace zg {

int RunInTerminal(const CommandLine& line);
int RunHeadless(const CommandLine& line);

}  // namespace zg
