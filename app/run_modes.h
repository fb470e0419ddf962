#pragma once
// The two ways the program runs: on the terminal, or headless from a key script.
// Both return the exit status of a normal end and throw DeviceFailure otherwise;
// the terminal is given back before the exception leaves.  What they printed is
// recorded in printed, however they end.
#include "astro/positions_source.h"
#include "core/command_line.h"
#include "core/printed_summary.h"

namespace zg {

int RunInTerminal(const CommandLine& line, PrintedRecord& printed,
                  const PositionsSource& sky = ClassicSky());
int RunHeadless(const CommandLine& line, PrintedRecord& printed,
                const PositionsSource& sky = ClassicSky());

}  // namespace zg
