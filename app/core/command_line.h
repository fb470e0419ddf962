#pragma once
// The command line of the zenithgram program:
//   zenithgram [--printer DEST] [--paper a4|letter] [--keys FILE] [--screen-log FILE]
//   zenithgram --birth YYYY-MM-DD [--time HH:MM] --name NAME --report KIND [--printer DEST]
//   zenithgram --batch FILE [--from-row N] [--jobs N] [--printer DEST]
//   zenithgram -h | --help | -V | --version
// and, with every form, --sky classic|true; --format csv|json, --output FILE and
// -q|--quiet for both forms without the dialogue, and "--" ending the options.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "backends/printing/paper/paper_size.h"

namespace zg {

struct CommandLine {
  std::string printer;                   // empty: the default destination
  std::optional<PaperSize> paper;        // of a PDF or a CUPS job; empty: the system's
  std::optional<std::string> keys;       // a key script: the headless mode
  std::optional<std::string> screenLog;  // where snapshots of the screen go
  // One horoscope without the dialogue: all three are given, or none.
  std::optional<std::string> birth;   // YYYY-MM-DD
  std::optional<std::string> name;    // may be empty
  std::optional<std::string> report;  // full, chart, chart-reading, reading, screen
  std::optional<std::string> batch;   // a CSV file of horoscopes, "-" standard input
  // The sky the positions come from, "classic" or "true"; a time of birth
  // (HH:MM, HH:MMZ, HH:MM+HH:MM) only with the true sky and --birth.
  std::string sky = "classic";
  std::optional<std::string> time;
  // The zone whose clock showed the time ("Europe/Paris"), and the place of
  // birth (a town of the atlas, or coordinates); both with the true sky only.
  std::optional<std::string> zone;
  std::optional<std::string> place;
  // The house system of the positions' cusps by its library letter (P, K, O,
  // R, C, E, W); empty: Placidus.  With the true sky and a place only.
  std::optional<char> houses;
  // The positions as data: "csv" or "json", to standard output or to output.
  std::optional<std::string> format;
  std::optional<std::string> output;
  int firstRow = 1;         // --from-row: the batch row (counted from 1) printing starts at
  std::optional<int> jobs;  // --jobs: the batch's workers; empty: as many as the cores
  bool quiet = false;       // errors only: no warning, progress or summary
  bool wheel = false;       // the drawn wheel before each report of a PDF printout
  bool help = false;
  bool version = false;

  // The two forms that print without the dialogue.
  bool WithoutDialogue() const { return birth.has_value() || batch.has_value(); }
  bool TrueSky() const { return sky == TRUE_SKY_NAME; }
  static constexpr std::string_view TRUE_SKY_NAME = "true";
};

// A command line that cannot be used; the message says why.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The arguments after the program name; "--option VALUE" and "--option=VALUE" are
// both accepted, and a later option overrides an earlier one.  Options of
// different forms together are a usage error, unless --help or --version is
// given.  Throws UsageError.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The full help: options, printer destinations and exit statuses.
std::string HelpText();

// The short reminder printed after a usage error.
std::string UsageHint();

}  // namespace zg
