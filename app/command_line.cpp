/*
 * Turns the program's arguments into a CommandLine, or throws UsageError with a message for the
 * user. ParseCommandLine walks the arguments with one index, which TakeValue moves on when an
 * option's value is the next argument. Only the sky and the paper are checked against their
 * allowed values here; dates, times and report kinds are stored as the text given. CheckForms
 * looks at the combination once all arguments are read, so the order of the options does not
 * matter to it. The usage and help texts are written by hand and have to follow the option tables.
 */
#include "command_line.h"

#include <algorithm>
#include <array>

#include "english_text.h"
#include "shown_value.h"

namespace zg {
namespace {

// One option of the table. The pointer to member lets a single loop fill whichever field belongs
// to the option, and valueName completes the error text, as in "option --keys needs a FILE".
struct ValueOption {
  std::string_view name;
  std::string_view valueName;
  std::optional<std::string> CommandLine::*field;
  bool mayBeEmpty = false;
};

// Options that take a value; --printer has a plain text field and is handled apart.
constexpr std::string_view PRINTER_OPTION = "--printer";
constexpr std::string_view SKY_OPTION = "--sky";
// The second name is the constant that TrueSky() compares with, so the accepted word and the test
// cannot drift apart. The error messages spell both names out and need changing by hand.
constexpr std::array<std::string_view, 2> SKY_NAMES = {"classic", CommandLine::TRUE_SKY_NAME};
constexpr std::string_view PAPER_OPTION = "--paper";
// The count has to match the entries: a larger one would add an entry with an empty name and a
// null field, which an empty argument would match. The order of the entries is free, since Names()
// accepts whole option names only.
constexpr std::array<ValueOption, 7> OPTIONAL_VALUE_OPTIONS = {{
    {"--keys", "FILE", &CommandLine::keys},
    {"--screen-log", "FILE", &CommandLine::screenLog},
    {"--birth", "date (YYYY-MM-DD)", &CommandLine::birth},
    {"--name", "name", &CommandLine::name, true},
    {"--report", "report kind", &CommandLine::report},
    {"--batch", "FILE", &CommandLine::batch},
    {"--time", "time (HH:MM, HH:MMZ or HH:MM+HH:MM)", &CommandLine::time},
}};

constexpr std::string_view USAGE_LINE =
    "Usage: zenithgram [--sky SKY] [--printer DEST] [--paper a4|letter] [--keys FILE]\n"
    "                  [--screen-log FILE]\n"
    "       zenithgram [--sky SKY] --birth YYYY-MM-DD [--time HH:MM] --name NAME\n"
    "                  --report KIND [--printer DEST]\n"
    "       zenithgram [--sky SKY] --batch FILE [--printer DEST]\n"
    "       zenithgram --help | --version\n";

// The raw string ends at the first closing parenthesis directly followed by a double quote, so the
// help text must not contain that pair.
constexpr std::string_view HELP_BODY =
    R"(An interactive natal horoscope on an 80 x 25 colour text screen, with reports
printed on a line printer.

Options:
  --printer DEST     where printed pages go (default: the file
                     zenithgram-printout.txt in the current directory)
  --paper a4|letter  the paper of a PDF's pages and of CUPS jobs (default: the
                     system's paper, PAPERSIZE or /etc/papersize, else letter)
  --keys FILE        read the keystrokes from FILE instead of the terminal
                     ("-" for standard input); no terminal is needed then
  --screen-log FILE  write the screen to FILE (25 lines of 80 characters and a
                     separator line) each time a key is taken, and at the end
  --sky SKY          where the positions come from: classic (the default), the
                     program's own theory for 0 h UT of the date; or true, the
                     apparent places from the Swiss Ephemeris, for the time of
                     birth when one is given
  --help             show this help and exit
  --version          show the version and exit

One horoscope, or many, without the dialogue (no screen is needed):
  --birth YYYY-MM-DD
                     the birth date, 1900-01-01 to 2000-12-31 (29 February is
                     taken in every year, as the dialogue takes it)
  --time HH:MM       with --sky true only: the time of birth in Universal Time,
                     or on a clock with its offset (HH:MM+01:00, HH:MM-05:00,
                     HH:MMZ); without it the instant is 0 h UT
  --name NAME        the name as the name field holds it: in capitals, at most
                     30 characters; characters the field ignores are left out,
                     with a warning
  --report KIND      full, chart, chart-reading or reading: the printed reports
                     of menu choices 1 to 4; screen: the reading of choice 5 as
                     text on standard output
  --batch FILE       one horoscope per row of a CSV file ("-" for standard
                     input) whose first line names the columns date, name and
                     report (and, with --sky true, optionally time); every row
                     is checked before anything is printed

Printer destinations:
  PATH               the raw printer bytes, appended to the file or device
  PATH.pdf           the pages typeset as a PDF file
  |COMMAND           each report piped to the shell command, e.g. "|lp -d office";
                     each report is its own run of it, so "|cat > FILE" keeps
                     only the last report and "|cat >> FILE" keeps them all
  cups, cups:QUEUE   a print job through CUPS, to the default or the named queue

Exit status:
  0    the session ended normally, after the farewell screen, or every
       report without the dialogue was made
  1    a device failed (the printer could not print, or the terminal, the key
       script or the screen log could not be used; the message says why)
  2    usage error, or a date, name, report kind or batch file row that
       cannot be used (nothing is printed then)
  3    keyboard input ended (the key script ran out or the terminal went away)
  130  interrupted with Ctrl-C
  128+N  ended by signal N (SIGTERM, SIGHUP)

Examples:
  zenithgram --printer horoscope.pdf
  zenithgram --birth 1955-03-05 --name "Ada Byron" --report full --printer ada.pdf
  zenithgram --batch people.csv --printer "|lp -d office"
)";

// The value of an option: the text after '=', or the next argument.
std::string TakeValue(const std::vector<std::string>& arguments, std::size_t& index,
                      std::string_view name, std::string_view valueName, bool mayBeEmpty = false) {
  // The reference stays on the option itself, even after index has moved on to its value. The
  // caller has already matched this argument with Names().
  const std::string& argument = arguments[index];
  std::string value;
  // Anything longer than the name has '=' right behind it, as Names() made sure. "--sky=true" is
  // longer than the 5 characters of "--sky", so the value starts at position 6 and is "true".
  if (argument.size() > name.size()) {
    value = argument.substr(name.size() + 1);
  } else if (index + 1 < arguments.size()) {
    // Moving the caller's index keeps the value from being read as an argument of its own. A
    // leading '-' is not looked at, which is what lets "--keys -" name standard input.
    value = arguments[++index];
  } else {
    throw UsageError("option " + std::string(name) + " needs a " + std::string(valueName));
  }
  // "--keys=" and an empty next argument are refused just like a missing value. For --name an
  // empty value means no name and is let through.
  if (value.empty() && !mayBeEmpty)
    throw UsageError("option " + std::string(name) + " needs a " + std::string(valueName));
  return value;
}

// "--name" or "--name=..." for an option called name.
bool Names(std::string_view argument, std::string_view name) {
  // The length test comes first, so the character behind the name is read only when there is one.
  // Without the test for '=' a longer word such as "--timely" would pass for "--time".
  return argument.starts_with(name) &&
         (argument.size() == name.size() || argument[name.size()] == '=');
}

// Takes the option that stands at index (and its value); false if it is none of ours.
bool TakeValueOption(const std::vector<std::string>& arguments, std::size_t& index,
                     CommandLine& line) {
  const std::string& argument = arguments[index];
  if (Names(argument, SKY_OPTION)) {
    line.sky = TakeValue(arguments, index, SKY_OPTION, "sky (classic or true)");
    if (std::find(SKY_NAMES.begin(), SKY_NAMES.end(), line.sky) == SKY_NAMES.end())
      throw UsageError("--sky " + line.sky + ": the sky is classic or true");
    return true;
  }
  if (Names(argument, PRINTER_OPTION)) {
    line.printer = TakeValue(arguments, index, PRINTER_OPTION, "destination");
    return true;
  }
  if (Names(argument, PAPER_OPTION)) {
    const std::string paper = TakeValue(arguments, index, PAPER_OPTION, "paper size");
    line.paper = PaperNamed(paper);
    // An empty field means the system's paper later on, so a name that was not recognised has to
    // stop here instead of passing for no choice.
    if (!line.paper) throw UsageError("option --paper takes a4 or letter, not \"" + paper + "\"");
    return true;
  }
  for (const ValueOption& option : OPTIONAL_VALUE_OPTIONS) {
    if (Names(argument, option.name)) {
      // The dot binds tighter than the .* operator: this is the field of line that option.field
      // points to. An option given twice simply assigns again, so the last value stays.
      line.*option.field =
          TakeValue(arguments, index, option.name, option.valueName, option.mayBeEmpty);
      return true;
    }
  }
  return false;
}

// The options of the three forms may not be mixed; the message says which go
// together.
void CheckForms(const CommandLine& line) {
  // These test whether an option was given, not what it holds: --name "" counts as a name.
  const bool oneHoroscope = line.birth || line.name || line.report;
  const bool interactive = line.keys || line.screenLog;
  if (line.batch && oneHoroscope) {
    throw UsageError(
        "--batch takes date, name and report from its file; it does not go with --birth, "
        "--name or --report");
  }
  if (interactive && (oneHoroscope || line.batch)) {
    throw UsageError(
        "--keys and --screen-log belong to the dialogue; they do not go with --birth, --name, "
        "--report or --batch, which print without it");
  }
  // This also catches --time with --batch, because a batch together with --birth has been refused
  // above and birth is therefore empty here.
  if (line.time && !line.birth) {
    throw UsageError(
        "--time goes with --birth (a batch file gives each row's time in its "
        "time column)");
  }
  if (line.time && !line.TrueSky()) {
    throw UsageError(
        "--time needs --sky true: the classic theory is defined at 0 h UT of the "
        "date and takes no time of birth");
  }
  // Reached with one or two of the three options missing. With --birth alone, missing holds --name
  // and --report, and the message ends "--name and --report are missing (--name "" gives no
  // name)".
  if (oneHoroscope && !(line.birth && line.name && line.report)) {
    std::vector<std::string> missing;
    // Only the first entry spells out std::pair; the element type is deduced from it and the other
    // two are converted to it.
    for (auto [given, option] : {std::pair{line.birth.has_value(), "--birth"},
                                 {line.name.has_value(), "--name"},
                                 {line.report.has_value(), "--report"}}) {
      if (!given) missing.emplace_back(option);
    }
    throw UsageError("--birth, --name and --report go together: " + ListOf(missing) +
                     (missing.size() == 1 ? " is" : " are") + " missing" +
                     (line.name ? "" : " (--name \"\" gives no name)"));
  }
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    // Reading goes on after --help and --version, so an unknown option further along is still an
    // error. Both are compared whole and take no "=value".
    if (argument == "--help" || argument == "-h") {
      line.help = true;
    } else if (argument == "--version") {
      line.version = true;
    } else if (!TakeValueOption(arguments, index, line)) {
      // A lone "-" is reported as an unexpected argument, since it names standard input only as
      // the value of an option.
      if (argument.starts_with("-") && argument != "-")
        throw UsageError("unknown option " + Shown(argument));
      throw UsageError("unexpected argument " + Quoted(argument));
    }
  }
  // Help and version are answered whatever forms are mixed with them, so the combination is
  // checked only without them.
  if (!line.help && !line.version) CheckForms(line);
  return line;
}

std::string HelpText() { return std::string(USAGE_LINE) + "\n" + std::string(HELP_BODY); }

std::string UsageHint() {
  return std::string(USAGE_LINE) + "Try 'zenithgram --help' for more information.\n";
}

}  // namespace zg
