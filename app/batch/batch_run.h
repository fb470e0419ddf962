#pragma once
// Horoscopes without the dialogue: `--birth DATE --name NAME --report KIND` for
// one, `--batch FILE` for one per row.  Everything is checked before anything is
// printed; the reports are those the dialogue prints for the same date, name and
// menu choice.  The positions come from the given sky.
#include "astro/positions_source.h"
#include "core/command_line.h"

namespace zg {

// Writes its messages to standard error and returns the exit status: 2 when
// something given cannot be used, 1 when the printer fails, 128 + N (130 for
// Ctrl-C) when a signal stops it.  A printer that cannot be opened or a signal
// while the rows are checked throws DeviceFailure, as in the dialogue.
int RunWithoutDialogue(const CommandLine& line, const PositionsSource& sky = ClassicSky());

}  // namespace zg
