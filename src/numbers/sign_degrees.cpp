/*
 * Turns a longitude into one whole count of arc seconds, takes sign, degrees, minutes and seconds
 * from it by integer division, and writes those parts as text.
 */
#include "numbers/sign_degrees.h"

#include <cmath>

namespace zg {
namespace {

constexpr long long SECONDS_PER_MINUTE = 60;
constexpr long long SECONDS_PER_DEGREE = 3600;
constexpr long long SECONDS_PER_SIGN = 30 * SECONDS_PER_DEGREE;
constexpr long long SIGNS = 12;
constexpr std::string_view DEGREE_SIGN = "\u00b0";

std::string TwoDigits(int value) {
  constexpr int TEN = 10;
  return (value < TEN ? "0" : "") + std::to_string(value);
}

}  // namespace

SignDegrees SignDegreesOf(double longitude) {
  // Seconds of arc counted in whole numbers, so that no sum of minutes and
  // seconds can come to 60 of them.
  const auto seconds =
      static_cast<long long>(std::floor(longitude * static_cast<double>(SECONDS_PER_DEGREE)));
  // A negative count leaves a negative remainder, so a full turn is added and the remainder taken
  // again: -1 becomes 1295999.
  const long long inTurn = ((seconds % (SIGNS * SECONDS_PER_SIGN)) + SIGNS * SECONDS_PER_SIGN) %
                           (SIGNS * SECONDS_PER_SIGN);
  const long long inSign = inTurn % SECONDS_PER_SIGN;
  // For 187.875 degrees the count is 676350: six whole signs give sign 7, and the remaining 28350
  // make 7 degrees, 52 minutes, 30 seconds.
  return {static_cast<int>(inTurn / SECONDS_PER_SIGN) + 1,
          static_cast<int>(inSign / SECONDS_PER_DEGREE),
          static_cast<int>(inSign % SECONDS_PER_DEGREE / SECONDS_PER_MINUTE),
          static_cast<int>(inSign % SECONDS_PER_MINUTE)};
}

std::string SignDegreesText(const SignDegrees& within, std::string_view signName) {
  return DegreesMinutesText(within) + TwoDigits(within.seconds) + "\" " + std::string(signName);
}

std::string DegreesMinutesText(const SignDegrees& within) {
  // Only the minutes are padded: 7 and 5 give 7°05'.
  return std::to_string(within.degrees) + std::string(DEGREE_SIGN) + TwoDigits(within.minutes) +
         "'";
}

}  // namespace zg
