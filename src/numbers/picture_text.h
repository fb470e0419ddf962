#pragma once
// The picture form of a number, the fixed-width cells of the data tables.
#include <string>

namespace zg {

// The value laid out by the picture "###.########  ": 14 characters whenever it
// fits, otherwise "%" and its short form.
std::string PictureText(double value);

}  // namespace zg
