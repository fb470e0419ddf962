#pragma once
// How far into its sign a longitude is, in whole degrees, minutes and seconds of
// arc, as astrologers read it: "7°52'25" Libra".
#include <string>
#include <string_view>

namespace zg {

struct SignDegrees {
  int sign = 1;     // 1 Aries .. 12 Pisces
  int degrees = 0;  // 0..29
  int minutes = 0;  // 0..59
  int seconds = 0;  // 0..59
};

// SignDegreesOf
//   Given:   longitude in degrees, [0, 360].
//   Returns: the sign it is in and the arc from the sign's start, cut (not
//            rounded) to whole seconds, so that a body a hair short of a sign's
//            end is not shown as standing in the next one; 360 counts as 0 Aries.
SignDegrees SignDegreesOf(double longitude);

// "7°52'25\" Libra" (UTF-8 degree sign), the sign's name given by the caller.
std::string SignDegreesText(const SignDegrees& within, std::string_view signName);

// "7°52'" with the minutes alone, as a chart writes it beside a body.
std::string DegreesMinutesText(const SignDegrees& within);

}  // namespace zg
