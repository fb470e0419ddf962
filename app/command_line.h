#pragma once
// The command line of the zenithgram program:
//   zenithgram [--printer DEST] [--keys FILE] [--screen-log FILE] [--help] [--version]
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zg {

struct CommandLine {
  std::string printer;                   // empty: the default destination
  std::optional<std::string> keys;       // a key script: the headless mode
  std::optional<std::string> screenLog;  // where snapshots of the screen go
  bool help = false;
  bool version = false;
};

// A command line that cannot be used; the message says why.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The arguments after the program name; "--option VALUE" and "--option=VALUE" are
// both accepted, and a later option overrides an earlier one.  Throws UsageError.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The full help: options, printer destinations and exit statuses.
std::string HelpText();

// The short reminder printed after a usage error.
std::string UsageHint();

}  // namespace zg
