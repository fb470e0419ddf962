/*
 * Asks the hour, minute and place of birth and turns them into the BirthPlace and BirthTime of the
 * horoscope. In each round FindPlace resolves the text as coordinates or as a town, and ReadClock
 * then reads the clock by that place's zone on the birth date, so the date must be in BirthData
 * beforehand. Both hand back nothing and a reason in a shared error string when they refuse, and
 * AskTimeAndPlace shows it. EnterBirthTimeAndPlace repeats the whole round until one is accepted
 * and confirmed.
 */
#include "session/birth_time_place_entry.h"

#include <optional>
#include <string>
#include <vector>

#include "atlas/coordinates.h"
#include "atlas/name_folding.h"
#include "devices/device_failure.h"
#include "session/birth_town.h"
#include "ui/centered_text.h"
#include "ui/colours.h"
#include "ui/line_input.h"
#include "zones/place_clock.h"

namespace zg {
namespace {

constexpr int PROMPT_COLUMN = 5;
constexpr int HOUR_ROW = 18;
constexpr int MINUTE_ROW = 19;
constexpr int PLACE_ROW = 20;
constexpr int ERROR_ROW = 21;
constexpr int QUESTION_ROW = 22;
constexpr int CLOCK_DIGITS = 2;
constexpr int PLACE_LENGTH = 40;
constexpr int LAST_HOUR = 23;
constexpr int LAST_MINUTE = 59;
constexpr std::size_t MESSAGE_WIDTH = 78;
constexpr int MESSAGE_BLANKS = 79;
constexpr int MINUTES_PER_HOUR = 60;

const std::string BLANK_MESSAGE(MESSAGE_BLANKS, ' ');
constexpr std::string_view SHORT_COORDINATES_PROBLEM =
    "Coordinates Are Typed as 48.4,9.99 or 48n24 9e59";

// The error stands in red for a second, as the year's does, then goes.
void ShowError(Devices& devices, const std::string& message) {
  devices.screen.SetForeground(colour::RED);
  // The cut counts the prefix too, so a longer message loses its end. The blanks written
  // afterwards are one wider than the longest text and cover it whole.
  PrintCentered(devices.screen, ("ERROR: " + message).substr(0, MESSAGE_WIDTH), ERROR_ROW);
  devices.clock.BeepTimes(2);
  devices.clock.WaitSeconds(1);
  PrintCentered(devices.screen, BLANK_MESSAGE, ERROR_ROW);
  devices.screen.SetForeground(colour::GREEN);
}

// Pressing Enter alone gives 0, since the loop over the digits then adds nothing. Two digits reach
// 99 at most, so only the upper limit needs a check: 24 as an hour beeps and is asked again.
int AskClockNumber(Devices& devices, int row, std::string_view prompt, int last) {
  for (;;) {
    devices.screen.MoveCursor(row, PROMPT_COLUMN);
    devices.screen.SetForeground(colour::GREEN);
    devices.screen.Write(prompt);
    const std::string typed = DigitInput(devices, CLOCK_DIGITS);
    int value = 0;
    for (char digit : typed) value = value * 10 + (digit - '0');
    if (value <= last) return value;
    devices.clock.BeepTimes(1);
  }
}

// The place typed, or the short reason it is none.
std::optional<BirthPlace> FindPlace(const Atlas& atlas, const std::string& typed,
                                    std::string& error) {
  if (LooksLikeCoordinates(typed)) {
    // The prefix takes 7 of the 78 columns, so a reason of up to 71 characters is shown as it is
    // and a longer one gives way to the short text. The error is set even when the coordinates are
    // good; the caller reads it only after a refusal.
    const ParsedCoordinates parsed = ParseCoordinates(typed);
    // The command line's reason is kept where it fits the screen's line.
    error = ("ERROR: " + parsed.problem).size() <= MESSAGE_WIDTH
                ? parsed.problem
                : std::string(SHORT_COORDINATES_PROBLEM);
    if (!parsed.coordinates) return std::nullopt;
    // The empty zone is what makes ReadClock take the typed time as UT.
    return BirthPlace{"", parsed.coordinates->latitude, parsed.coordinates->longitude, ""};
  }
  const BirthTown town = FindBirthTown(atlas, typed);
  const std::vector<const AtlasPlace*>& matches = town.found.matches;
  if (matches.empty()) {
    error = "No Town of This Name - Type Its Coordinates, Such as 48.4,9.99";
  } else if (!town.place) {
    // The first match serves as the pattern for the retry, its name followed by a comma and its
    // country code.
    error = std::to_string(matches.size()) +
            " Towns Have This Name - Add the Country: " + BaseLetters(matches.front()->name) +
            ", " + matches.front()->countryCode;
  }
  return town.place;
}

// Keeps the leading zero, 7 giving "07"; the value must lie in 0..99.
std::string TwoDigits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

// The clock time read by the town's zone on the birth date, or the short reason
// it cannot be; coordinates have no zone, so their clock is UT.
std::optional<BirthTime> ReadClock(const BirthData& birth, const BirthPlace& place, int minuteOfDay,
                                   std::string& error) {
  if (place.zone.empty()) return BirthTime{minuteOfDay, 0, "", "", false};
  const CivilTime civil{static_cast<int>(birth.year), static_cast<int>(birth.month),
                        static_cast<int>(birth.day), minuteOfDay * SECONDS_PER_MINUTE};
  PlaceClock clock;
  try {
    clock = ReadPlaceClock(place.zone, civil, place.longitude);
  } catch (const ZoneError& failure) {
    // Status 1 ends the dialogue, as typing something else would not help; other zone errors
    // become a message and the round is asked again.
    if (failure.ExitStatus() == 1) throw DeviceFailure(failure.ExitStatus(), failure.what());
    error = failure.what();
    return std::nullopt;
  }
  // No preference between two readings is passed, so a time that happened twice yields nothing
  // here, as does one that was skipped, and both are explained below.
  const std::optional<PlaceTime> time = clock.TimeBy(std::nullopt);
  if (time) {
    return BirthTime{minuteOfDay, time->utcOffsetSeconds, place.zone, time->abbreviation,
                     time->localMeanTime};
  }
  // Minute 150 of the day is written as 02:30.
  const std::string when =
      TwoDigits(minuteOfDay / MINUTES_PER_HOUR) + ":" + TwoDigits(minuteOfDay % MINUTES_PER_HOUR);
  error = clock.kind == ClockKind::TWICE
              ? when + " Happened Twice There (" + clock.readings[0].abbreviation + ", then " +
                    clock.readings[1].abbreviation + ") - Type Another Time"
              : when + " Never Happened There (Clocks Went Forward) - Type Another Time";
  return std::nullopt;
}

// One round of the three fields; false when something typed was refused.
bool AskTimeAndPlace(Devices& devices, BirthData& birth, const Atlas& atlas) {
  const int hour =
      AskClockNumber(devices, HOUR_ROW, "Hour of Birth on the Local Clock (0-23) ", LAST_HOUR);
  const int minute = AskClockNumber(devices, MINUTE_ROW, "Minute of Birth (0-59) ", LAST_MINUTE);
  devices.screen.MoveCursor(PLACE_ROW, PROMPT_COLUMN);
  devices.screen.SetForeground(colour::GREEN);
  devices.screen.Write("Place of Birth (Empty: 0 h UT) ");
  const std::string typed = PlaceInput(devices, PLACE_LENGTH);
  devices.screen.SetForeground(colour::GREEN);
  // Cleared before the place is looked at, so that an empty place in a later round does not keep
  // the time and place of a round the user rejected.
  birth.time.reset();
  birth.place.reset();
  // The hour and minute just typed are dropped here as well, since without a place the birth stays
  // at 0 h UT.
  if (typed.find_first_not_of(' ') == std::string::npos) return true;
  std::string error;
  std::optional<BirthPlace> place = FindPlace(atlas, typed, error);
  std::optional<BirthTime> time;
  // 14:30 becomes minute 870. Without a place the clock is not read, so the error shown is that of
  // the step that failed.
  if (place) time = ReadClock(birth, *place, hour * MINUTES_PER_HOUR + minute, error);
  if (!time) {
    ShowError(devices, error);
    return false;
  }
  // Place and time are stored together and only once both are known, so a refused round leaves
  // neither behind.
  birth.place = place;
  birth.time = time;
  return true;
}

}  // namespace

void EnterBirthTimeAndPlace(Devices& devices, BirthData& birth, const Atlas& atlas) {
  for (;;) {
    if (AskTimeAndPlace(devices, birth, atlas)) {
      devices.screen.SetForeground(colour::YELLOW);
      if (AskYesNo(devices, "Are the Above Time and Place Correct? [Y/N] ", QUESTION_ROW)) {
        PrintCentered(devices.screen, BLANK_MESSAGE, QUESTION_ROW);
        return;
      }
    }
    // Reached after a refusal, which skips the question, and after a no; the name on the rows
    // above is kept.
    ClearRows(devices.screen, HOUR_ROW);
  }
}

}  // namespace zg
