#pragma once
// The lines the program writes on standard error when it ends: its messages,
// each prefixed with "zenithgram: " and broken at words to fit the terminal.
#include <string>
#include <string_view>

namespace zg {

// The text broken into lines of at most width columns at blanks (a word longer
// than the width stands on its own line); no break for a width of 0.
std::string BreakAtWords(std::string_view text, int width);

// "zenithgram: TEXT" and a line end on standard error, broken at words when
// standard error is a terminal narrower than the line.
void PrintMessage(std::string_view text);

// What a printer command said while the screen was drawn, on standard error as
// it said it.
void ShowCommandOutput(std::string_view output);

}  // namespace zg
