/*
 * Reads the program's arguments into a CommandLine and holds the help texts. ParseCommandLine
 * walks the arguments once: it sets the plain flags itself and leaves options with a value to
 * TakeValueOption, which moves the index on when the value is the next argument. A value that is
 * wrong by itself is refused during the walk. Rules that join several options wait for CheckForms
 * after the walk, so the order of the options on the line does not matter to them. The first
 * UsageError thrown ends the parsing, so the user hears of one problem at a time.
 */
#include "core/command_line.h"

#include <array>
#include <charconv>
#include <span>

#include "core/english_text.h"
#include "core/shown_value.h"
#include "devices/ascii_case.h"

namespace zg {
namespace {

// One row of the table of options whose value is stored as text. The pointer to member lets a
// single loop fill any of these fields, but only fields of the type std::optional<std::string>; an
// option that needs converting or checking gets its own branch in TakeValueOption. The value name
// completes the message "option ... needs a ...".
struct ValueOption {
  std::string_view name;
  std::string_view valueName;
  std::optional<std::string> CommandLine::*field;
  // Set for --name alone, where an empty text is an answer: the horoscope has no name.
  bool mayBeEmpty = false;
  // The value is read without the blanks around it, so blanks alone are no value.
  bool trimmed = false;
};

// Options that take a value; --printer has a plain text field and is handled apart.
constexpr std::string_view PRINTER_OPTION = "--printer";
constexpr std::string_view SKY_OPTION = "--sky";
constexpr std::array<std::string_view, 2> SKY_NAMES = {"classic", CommandLine::TRUE_SKY_NAME};
constexpr std::string_view PAPER_OPTION = "--paper";
constexpr std::array<std::string_view, 2> PAPER_NAMES = {"a4", "letter"};
constexpr std::string_view HOUSES_OPTION = "--houses";
// Each entry is a single letter, because TakeValueOption keeps only the first character of the one
// chosen.
constexpr std::array<std::string_view, 7> HOUSE_LETTERS = {"P", "K", "O", "R", "C", "E", "W"};
constexpr std::string_view FROM_ROW_OPTION = "--from-row";
constexpr std::string_view JOBS_OPTION = "--jobs";
constexpr std::string_view END_OF_OPTIONS = "--";
constexpr std::string_view FORMAT_OPTION = "--format";
// The formats of the data reports and of the wheel share one list, so a value that passes here may
// still not suit the report asked for.
constexpr std::array<std::string_view, 5> DATA_FORMATS = {"csv", "json", "svg", "png", "pdf"};
// The count has to match the rows. One too large would add a blank row, whose empty name matches
// an empty argument and whose field pointer is null.
constexpr std::array<ValueOption, 10> OPTIONAL_VALUE_OPTIONS = {{
    {"--keys", "FILE", &CommandLine::keys},
    {"--screen-log", "FILE", &CommandLine::screenLog},
    {"--birth", "date (YYYY-MM-DD)", &CommandLine::birth, false, true},
    {"--name", "name", &CommandLine::name, true},
    {"--report", "report kind", &CommandLine::report, false, true},
    {"--batch", "FILE", &CommandLine::batch},
    {"--time", "time (HH:MM, HH:MMZ or HH:MM+HH:MM)", &CommandLine::time, false, true},
    {"--zone", "time zone (such as Europe/Paris)", &CommandLine::zone, false, true},
    {"--place", "place (a town, such as \"Ulm, DE\", or coordinates such as 48.4,9.99)",
     &CommandLine::place, false, true},
    {"--output", "FILE", &CommandLine::output},
}};

// Shared by HelpText and UsageHint. It ends with a line break, and both rely on that when they add
// their own text.
constexpr std::string_view USAGE_LINE =
    "Usage: zenithgram [--sky SKY] [--printer DEST] [--paper a4|letter] [--keys FILE]\n"
    "                  [--screen-log FILE]\n"
    "       zenithgram [--sky SKY] --birth YYYY-MM-DD [--time HH:MM] [--zone ZONE]\n"
    "                  [--place PLACE] --name NAME --report KIND [OPTIONS]\n"
    "       zenithgram [--sky SKY] --batch FILE [--from-row N] [--jobs N] [OPTIONS]\n"
    "       zenithgram -h | --help | -V | --version\n";

// Written by hand and not derived from the tables above, so a new option, choice or default has to
// be entered here too. The raw string ends at the first closing parenthesis followed directly by a
// double quote, so the text must not contain that pair.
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
  -h, --help         show this help and exit
  -V, --version      show the version and exit
  --                 ends the options

One horoscope, or many, without the dialogue (no screen is needed):
  --birth YYYY-MM-DD
                     the birth date, 1900-01-01 to 2000-12-31 (29 February is
                     taken in every year, as the dialogue takes it); with
                     --sky true 1800-01-01 to 2399-12-31, Gregorian calendar
  --time HH:MM       with --sky true only: the time of birth in Universal Time
                     (8:17 or 08:17), or on a clock with its offset
                     (HH:MM+01:00, HH:MM-05:00, HH:MM+00:19:32, HH:MMZ), or on
                     the clock of --zone or of the place; without it the
                     instant is 0 h UT
  --zone ZONE        the time zone whose clock showed --time, such as
                     Europe/Paris, with the rules it had on the birth date (from
                     the system's time-zone database); a time that happened
                     twice or never there is refused with both readings
  --place PLACE      where the birth was: a town from the offline atlas
                     ("Ulm", "Ulm, DE", "Paris, FR") or coordinates (48.4,9.99
                     or 48n24 9e59); a town also gives the zone.  With a time
                     the ascendant page names the real ascendant
  --houses SYSTEM    with --sky true, a time and a place (or a batch's rows
                     with them): the house cusps of the positions in P
                     Placidus (the default), K Koch, O Porphyry, R
                     Regiomontanus, C Campanus, E equal or W whole signs,
                     and the house of each body
  --name NAME        the name as the name field holds it: in capitals, at most
                     30 characters; letters with diacritics become their base
                     letters (é to E, ß to SS, ø to O, æ to AE) and characters
                     the field ignores are left out, with a warning; a name of
                     which nothing is left is refused
  --report KIND      full, chart, chart-reading or reading: the printed reports
                     of menu choices 1 to 4; screen: the reading of choice 5 as
                     text on standard output; positions: the figures as data,
                     with each body's degree in its sign, daily motion and
                     retrograde flag; aspects: the major aspects as data;
                     wheel: the chart wheel drawn as SVG, PNG or PDF
  --batch FILE       one horoscope per row of a CSV file ("-" for standard
                     input) whose first line names the columns date, name and
                     report (and, with --sky true, optionally time); every row
                     is checked before anything is printed.  Fields are
                     separated by commas, or by semicolons or tabs when the
                     first line has no comma but those
  --from-row N       with --batch: check the whole file, print from row N on
                     (the message after a stop names the row to go on from)
  --jobs N           with --batch: make the reports on N cores at once (the
                     default: the cores the program may use, at most 8); the
                     output is the same bytes in the same order for any N
  --format FORMAT    the positions or aspects as csv (the default: a header
                     line, then a line per body or aspect) or json (a JSON
                     object per horoscope, one per line); the wheel as svg,
                     png or pdf (the default: the ending of --output, else svg)
  --output FILE      the positions or aspects to FILE, replaced when all is
                     written (default: standard output); the wheel to FILE,
                     or with --batch one file per row into the folder FILE,
                     named from the row's name and date
  --wheel            with a PDF printer destination: the drawn wheel as the
                     first page of each printed report
  -q, --quiet        no warnings, progress line or summary; errors only

Printer destinations:
  PATH               the raw printer bytes, appended to the file or device
  -                  the raw printer bytes to standard output (not while the
                     dialogue uses the terminal)
  PATH.pdf           the pages typeset as a PDF file
  |COMMAND           each report piped to the shell command, e.g. "|lp -d office";
                     each report is its own run of it, so "|cat > FILE" keeps
                     only the last report and "|cat >> FILE" keeps them all
  cups, cups:QUEUE   a print job through CUPS, to the default or the named queue

Environment:
  NO_COLOR           set and not empty: the screens in the terminal's own
                     colours, with bold, underline and reverse video for what
                     colour said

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
  zenithgram --birth 1955-03-05 --name "Ada Byron" --report positions --format json
)";

// The value of an option: the text after '=', or the next argument.
std::string TakeValue(const std::vector<std::string>& arguments, std::size_t& index,
                      std::string_view name, std::string_view valueName, bool mayBeEmpty = false,
                      bool trimmed = false) {
  const std::string& argument = arguments[index];
  std::string value;
  // The caller has matched the argument with Names, so anything longer than the name has '=' right
  // after it, and the value starts one further on: "--sky=true" has a name of 5 characters and its
  // value from position 6. Later '=' signs stay in the value.
  if (argument.size() > name.size()) {
    value = argument.substr(name.size() + 1);
  } else if (index + 1 < arguments.size()) {
    // Moves the caller's index onto the value, so that the parsing loop goes on with the argument
    // after it. The value is taken whatever it looks like: "--keys --help" names a key script
    // called "--help".
    value = arguments[++index];
  } else {
    throw UsageError("option " + std::string(name) + " needs a " + std::string(valueName));
  }
  // Blanks alone are refused only for a trimmed option: "  " is no --birth, but it is a file name
  // for --keys. The trimming is just for this test; the value is returned with its blanks. An
  // option allowed to be empty still needs a value, so a bare --name at the end of the line has
  // already been refused above.
  if ((trimmed ? Trimmed(value).empty() : value.empty()) && !mayBeEmpty)
    throw UsageError("option " + std::string(name) + " needs a " + std::string(valueName));
  return value;
}

// The name among names that the value is, in any case, as the name is written;
// a value that is none of them is refused with the names it may be.
std::string_view Choice(std::string_view option, const std::string& value,
                        std::span<const std::string_view> names) {
  for (std::string_view name : names) {
    // Returns the table's spelling, so "TRUE" comes back as "true" and later code can compare
    // exactly. The view points into the constant table and not into the value, which matters
    // because the callers pass a temporary that is gone after their statement.
    if (SameIgnoringCase(value, name)) return name;
  }
  const std::vector<std::string> allowed(names.begin(), names.end());
  throw UsageError("option " + std::string(option) + " takes " + ListOf(allowed, " or ") +
                   ", not " + Quoted(value));
}

// A number from 1, written in decimal digits.
int CountFromOne(const std::string& text, std::string_view option, std::string_view what) {
  int count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  // Refuses "12x", where reading stops before the end, "99999999999", which does not fit an int,
  // and "0" and "-3", which are below 1. Blanks around the number are refused too, since
  // from_chars skips none.
  if (error != std::errc() || end != text.data() + text.size() || count < 1 || text[0] == '+') {
    throw UsageError("option " + std::string(option) + " needs a " + std::string(what) +
                     " from 1, not \"" + text + "\"");
  }
  return count;
}

// "--name" or "--name=..." for an option called name.
bool Names(std::string_view argument, std::string_view name) {
  // The name must be followed by the end or by '=', so "--keysfile" is not --keys, and shortened
  // names are not accepted. The size is compared first because there is no character to look at
  // when the argument is just the name.
  return argument.starts_with(name) &&
         (argument.size() == name.size() || argument[name.size()] == '=');
}

// Takes the option that stands at index (and its value); false if it is none of ours.
bool TakeValueOption(const std::vector<std::string>& arguments, std::size_t& index,
                     CommandLine& line) {
  // Refers to the option itself and goes on doing so after TakeValue has moved the index.
  const std::string& argument = arguments[index];
  if (Names(argument, SKY_OPTION)) {
    line.sky = Choice(SKY_OPTION, TakeValue(arguments, index, SKY_OPTION, "sky (classic or true)"),
                      SKY_NAMES);
    return true;
  }
  if (Names(argument, PRINTER_OPTION)) {
    // An empty destination is refused here because an empty printer field stands for the default
    // one.
    line.printer = TakeValue(arguments, index, PRINTER_OPTION, "destination");
    return true;
  }
  if (Names(argument, PAPER_OPTION)) {
    // Choice comes first, so PaperNamed is given only "a4" or "letter", in small letters, however
    // the user wrote it.
    line.paper = PaperNamed(
        Choice(PAPER_OPTION, TakeValue(arguments, index, PAPER_OPTION, "paper size"), PAPER_NAMES));
    return true;
  }
  if (Names(argument, FORMAT_OPTION)) {
    line.format =
        Choice(FORMAT_OPTION,
               TakeValue(arguments, index, FORMAT_OPTION, "format (csv, json, svg, png or pdf)"),
               DATA_FORMATS);
    return true;
  }
  if (Names(argument, HOUSES_OPTION)) {
    // Choice has already turned "k" into "K", so the letter kept is a capital one from the table.
    line.houses =
        Choice(HOUSES_OPTION,
               TakeValue(arguments, index, HOUSES_OPTION, "house system (P, K, O, R, C, E or W)"),
               HOUSE_LETTERS)
            .front();
    return true;
  }
  if (Names(argument, FROM_ROW_OPTION)) {
    line.firstRow = CountFromOne(TakeValue(arguments, index, FROM_ROW_OPTION, "row number"),
                                 FROM_ROW_OPTION, "row number");
    return true;
  }
  if (Names(argument, JOBS_OPTION)) {
    // Only the lower bound is checked here; a large number passes as long as it fits an int.
    line.jobs = CountFromOne(TakeValue(arguments, index, JOBS_OPTION, "number of jobs"),
                             JOBS_OPTION, "number of jobs");
    return true;
  }
  for (const ValueOption& option : OPTIONAL_VALUE_OPTIONS) {
    if (Names(argument, option.name)) {
      // Writes through the table's pointer to member. A repeated option overwrites the earlier
      // value, so the last one counts.
      line.*option.field = TakeValue(arguments, index, option.name, option.valueName,
                                     option.mayBeEmpty, option.trimmed);
      return true;
    }
  }
  // The index has not moved when nothing matched, so the caller can still name the argument in its
  // message.
  return false;
}

// --from-row, --format and --output belong to the forms without the dialogue.
void CheckDataOptions(const CommandLine& line, bool oneHoroscope) {
  // The row is compared with its default, so "--from-row 1" passes without --batch, being the same
  // as leaving it out. --jobs below is tested by its presence, so even "--jobs 1" needs a batch.
  if (line.firstRow != 1 && !line.batch) {
    throw UsageError("--from-row is a row of a batch file; it goes with --batch");
  }
  if (line.jobs && !line.batch) {
    throw UsageError(
        "--jobs shares the rows of a batch file among the cores; it goes with --batch");
  }
  if ((line.format || line.output) && !(oneHoroscope || line.batch)) {
    throw UsageError(
        "--format and --output are for the positions, aspects and wheel reports of --birth or "
        "--batch; the dialogue prints pages only");
  }
}

// House cusps are drawn for a moment at a place, which only the true sky takes.
void CheckHouseSystem(const CommandLine& line, bool oneHoroscope) {
  if (!line.houses) return;
  if (!oneHoroscope && !line.batch) {
    throw UsageError("--houses goes with --birth or --batch; the dialogue prints its pages only");
  }
  if (!line.TrueSky()) {
    throw UsageError(
        "--houses needs --sky true: the classic theory is defined at 0 h UT of the date and "
        "takes no time or place of birth");
  }
  // Asked of a single horoscope only: in a batch the times and places stand in the rows, which are
  // not read yet.
  if (oneHoroscope && !(line.time && line.place)) {
    throw UsageError(
        "--houses needs --time and --place: house cusps are drawn for a moment at a "
        "place");
  }
}

// The drawn wheel is a page of a PDF: other destinations take the printer's text.
void CheckWheelPage(const CommandLine& line, bool oneHoroscope) {
  if (!line.wheel) return;
  if (!oneHoroscope && !line.batch) {
    throw UsageError("--wheel goes with --birth or --batch; the dialogue prints its pages only");
  }
  // The ending is compared in any case, so "ADA.PDF" passes. An empty destination fails the test
  // as well, and the message then speaks of the default text file instead of quoting an empty
  // name.
  if (!EndsIgnoringCase(line.printer, ".pdf")) {
    const std::string where = line.printer.empty()
                                  ? "the default destination, a text file"
                                  : "the printer destination " + Quoted(line.printer);
    throw UsageError("--wheel puts the drawn wheel on a page of a PDF, and " + where +
                     " takes the printer's text only; print to --printer FILE.pdf");
  }
}

// The options of the three forms may not be mixed; the message says which go
// together.
void CheckForms(const CommandLine& line) {
  // One of the three is enough to count as this form. That lets an incomplete set clash with
  // --batch or --keys first, and be reported as incomplete only further down.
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
  // Lets the same two checks and messages serve all three options; the column is the word the
  // message uses for the batch file.
  struct PlaceOption {
    bool given;
    std::string_view option;
    std::string_view column;
  };
  for (auto [given, option, column] : {PlaceOption{line.time.has_value(), "--time", "time"},
                                       PlaceOption{line.zone.has_value(), "--zone", "zone"},
                                       PlaceOption{line.place.has_value(), "--place", "place"}}) {
    // Tested before the sky, so "--time 8:17" alone is told about --birth first. It also refuses
    // these options beside --batch, since --batch together with --birth was refused above.
    if (given && !line.birth) {
      throw UsageError(std::string(option) + " goes with --birth (a batch file gives each row's " +
                       std::string(column) + " in its " + std::string(column) + " column)");
    }
    if (given && !line.TrueSky()) {
      throw UsageError(std::string(option) +
                       " needs --sky true: the classic theory is defined at 0 h UT of the "
                       "date and takes no time or place of birth");
    }
  }
  // With --birth and --report but no --name, the list holds just "--name", and the message ends:
  // --name is missing (--name "" gives no name). The hint is added only when --name is among the
  // missing, because an empty name has to be given explicitly.
  if (oneHoroscope && !(line.birth && line.name && line.report)) {
    std::vector<std::string> missing;
    for (auto [given, option] : {std::pair{line.birth.has_value(), "--birth"},
                                 {line.name.has_value(), "--name"},
                                 {line.report.has_value(), "--report"}}) {
      if (!given) missing.emplace_back(option);
    }
    throw UsageError("--birth, --name and --report go together: " + ListOf(missing) +
                     (missing.size() == 1 ? " is" : " are") + " missing" +
                     (line.name ? "" : " (--name \"\" gives no name)"));
  }
  // From here on a single horoscope has its date, name and report, so the three checks need not
  // ask for them again.
  CheckDataOptions(line, oneHoroscope);
  CheckHouseSystem(line, oneHoroscope);
  CheckWheelPage(line, oneHoroscope);
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  bool optionsEnded = false;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    // Tested before anything else, so that after "--" even "--help" is refused as an argument. A
    // "--" at the very end of the line is accepted.
    if (optionsEnded) {
      // The program takes no operands; "--" only keeps one from reading as an option.
      throw UsageError("unexpected argument \"" + argument + "\"");
    }
    if (argument == END_OF_OPTIONS) {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h") {
      line.help = true;
    } else if (argument == "--version" || argument == "-V") {
      line.version = true;
    } else if (argument == "--quiet" || argument == "-q") {
      line.quiet = true;
    } else if (argument == "--wheel") {
      line.wheel = true;
    } else if (!TakeValueOption(arguments, index, line)) {
      // A lone "-" counts as an operand and not as an option. Flags are compared whole, so
      // "--quiet=yes" ends here as an unknown option.
      if (argument.starts_with("-") && argument != "-")
        throw UsageError("unknown option " + Shown(argument));
      throw UsageError("unexpected argument " + Quoted(argument));
    }
  }
  // With --help or --version the other options need not fit together: "--help --batch FILE --birth
  // 1955-03-05" parses. A bad value or an unknown option has still thrown in the loop, even when
  // --help came before it.
  if (!line.help && !line.version) CheckForms(line);
  return line;
}

// The usage text brings its own line break, so the one added here makes a blank line before the
// body.
std::string HelpText() { return std::string(USAGE_LINE) + "\n" + std::string(HELP_BODY); }

std::string UsageHint() {
  return std::string(USAGE_LINE) + "Try 'zenithgram --help' for more information.\n";
}

}  // namespace zg
