#pragma once
// The terminal's modes as the shell had them, and the changes made before the
// program writes anything: no flow control (a Ctrl-S would stop all output, and a
// program whose writes block can neither draw nor end), and no suspend and quit
// characters (Ctrl-Z and Ctrl-\ arrive as bytes).
namespace zg {

// Saves the modes of the terminal on fd, makes the changes and lets output go on
// if a Ctrl-S has already stopped it.  Nothing is saved again while the modes are
// taken over.
void TakeOverTerminalModes(int fd);

// Puts the saved modes back, with flow control as the shell had it; does nothing
// when they are not taken over.  Called when the program stops (Ctrl-Z) and as the
// last step of its end, after the last byte is written.  With discardTypedAhead
// the keys typed for the program and not read are dropped, as the terminal drops
// them at a Ctrl-C, so that the shell does not take them for a command.
void GiveBackTerminalModes(bool discardTypedAhead = false);

// Output stopped by a Ctrl-S goes on, so that the last writes cannot block.
void LetOutputFlow(int fd);

}  // namespace zg
