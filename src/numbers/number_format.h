#pragma once
// The only conversions between numbers and text.  Both forms work on the exact
// binary value they are given, whatever precision it was stored in.
#include <string>
#include <string_view>

#include "numbers/number_text.h"

namespace zg {

// The short form: a sign character (blank or "-") and up to 16 significant digits,
// positional from 0.1 up to 10^16, otherwise scientific with a three-digit exponent.
NumberText ShortForm(double value);
std::string NumberToText(double value);
void WriteShortForm(TextCursor& text, double value);

// A number written as an item of a line: the short form and one blank.
NumberText NumberItem(double value);
void WriteNumberItem(TextCursor& text, double value);

inline FormToWrite NumberItemToWrite(double value) { return {WriteNumberItem, value}; }

// The value of a text of decimal digits; the empty text gives 0.
double TextToNumber(std::string_view digits);

}  // namespace zg
