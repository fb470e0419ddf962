#pragma once
// The picture form of a number, the fixed-width cells of the data tables.
#include "numbers/number_text.h"

namespace zg {

// The value laid out by the picture "###.########  ": 14 characters whenever it
// fits, otherwise "%" and its short form.
NumberText PictureText(double value);
void WritePictureText(TextCursor& text, double value);
inline FormToWrite PictureToWrite(double value) { return {WritePictureText, value}; }

}  // namespace zg
