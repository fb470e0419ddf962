#include "command_line.h"

#include <array>

namespace zg {
namespace {

struct ValueOption {
  std::string_view name;
  std::string_view valueName;
  std::optional<std::string> CommandLine::*field;
};

// Options that take a value; --printer has a plain text field and is handled apart.
constexpr std::string_view PRINTER_OPTION = "--printer";
constexpr std::array<ValueOption, 2> OPTIONAL_VALUE_OPTIONS = {{
    {"--keys", "FILE", &CommandLine::keys},
    {"--screen-log", "FILE", &CommandLine::screenLog},
}};

constexpr std::string_view USAGE_LINE =
    "Usage: zenithgram [--printer DEST] [--keys FILE] [--screen-log FILE] [--help] [--version]\n";

constexpr std::string_view HELP_BODY =
    R"(An interactive natal horoscope on an 80 x 25 colour text screen, with reports
printed on a line printer.

Options:
  --printer DEST     where printed pages go (default: the file
                     zenithgram-printout.txt in the current directory)
  --keys FILE        read the keystrokes from FILE instead of the terminal
                     ("-" for standard input); no terminal is needed then
  --screen-log FILE  write the screen to FILE (25 lines of 80 characters and a
                     separator line) each time a key is taken, and at the end
  --help             show this help and exit
  --version          show the version and exit

Printer destinations:
  PATH               the raw printer bytes, appended to the file or device
  PATH.pdf           the pages typeset as a PDF file
  |COMMAND           each report piped to the shell command, e.g. "|lp -d office";
                     each report is its own run of it, so "|cat > FILE" keeps
                     only the last report and "|cat >> FILE" keeps them all
  cups, cups:QUEUE   a print job through CUPS, to the default or the named queue

Exit status:
  0    the session ended normally, after the farewell screen
  1    a device failed (the printer could not print, or the terminal, the key
       script or the screen log could not be used; the message says why)
  2    usage error
  3    keyboard input ended (the key script ran out or the terminal went away)
  130  interrupted with Ctrl-C
  128+N  ended by signal N (SIGTERM, SIGHUP)
)";

// The value of an option: the text after '=', or the next argument.
std::string TakeValue(const std::vector<std::string>& arguments, std::size_t& index,
                      std::string_view name, std::string_view valueName) {
  const std::string& argument = arguments[index];
  std::string value;
  if (argument.size() > name.size()) {
    value = argument.substr(name.size() + 1);
  } else if (index + 1 < arguments.size()) {
    value = arguments[++index];
  } else {
    throw UsageError("option " + std::string(name) + " needs a " + std::string(valueName));
  }
  if (value.empty())
    throw UsageError("option " + std::string(name) + " needs a " + std::string(valueName));
  return value;
}

// "--name" or "--name=..." for an option called name.
bool Names(std::string_view argument, std::string_view name) {
  return argument.starts_with(name) &&
         (argument.size() == name.size() || argument[name.size()] == '=');
}

// Takes the option that stands at index (and its value); false if it is none of ours.
bool TakeValueOption(const std::vector<std::string>& arguments, std::size_t& index,
                     CommandLine& line) {
  const std::string& argument = arguments[index];
  if (Names(argument, PRINTER_OPTION)) {
    line.printer = TakeValue(arguments, index, PRINTER_OPTION, "destination");
    return true;
  }
  for (const ValueOption& option : OPTIONAL_VALUE_OPTIONS) {
    if (Names(argument, option.name)) {
      line.*option.field = TakeValue(arguments, index, option.name, option.valueName);
      return true;
    }
  }
  return false;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    if (argument == "--help" || argument == "-h") {
      line.help = true;
    } else if (argument == "--version") {
      line.version = true;
    } else if (!TakeValueOption(arguments, index, line)) {
      if (argument.starts_with("-") && argument != "-")
        throw UsageError("unknown option " + argument);
      throw UsageError("unexpected argument \"" + argument + "\"");
    }
  }
  return line;
}

std::string HelpText() { return std::string(USAGE_LINE) + "\n" + std::string(HELP_BODY); }

std::string UsageHint() {
  return std::string(USAGE_LINE) + "Try 'zenithgram --help' for more information.\n";
}

}  // namespace zg
