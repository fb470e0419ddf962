#include "command_line.h"

#include <gtest/gtest.h>

namespace zg {
namespace {

TEST(CommandLineTest, OptionsTakeTheirValuesInBothForms) {
  CommandLine none = ParseCommandLine({});
  EXPECT_EQ(none.printer, "");
  EXPECT_FALSE(none.keys);
  EXPECT_FALSE(none.screenLog);
  EXPECT_FALSE(none.help || none.version);

  CommandLine line = ParseCommandLine(
      {"--printer", "|lp -d office", "--keys=-", "--screen-log", "screen.txt", "--version"});
  EXPECT_EQ(line.printer, "|lp -d office");
  EXPECT_EQ(line.keys, "-");
  EXPECT_EQ(line.screenLog, "screen.txt");
  EXPECT_TRUE(line.version);

  // A later option overrides an earlier one; a value may begin with a dash.
  line = ParseCommandLine({"--printer=a.txt", "--printer", "--odd-name.pdf", "--help"});
  EXPECT_EQ(line.printer, "--odd-name.pdf");
  EXPECT_TRUE(line.help);
}

TEST(CommandLineTest, MistakesAreUsageErrorsThatSayWhat) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"--print", "x"}, "unknown option --print"},
      {{"--printers=x"}, "unknown option --printers=x"},
      {{"-k"}, "unknown option -k"},
      {{"--printer"}, "option --printer needs a destination"},
      {{"--printer="}, "option --printer needs a destination"},
      {{"--keys"}, "option --keys needs a FILE"},
      {{"--screen-log", ""}, "option --screen-log needs a FILE"},
      {{"horoscope"}, "unexpected argument \"horoscope\""},
      {{"-"}, "unexpected argument \"-\""},
  };
  for (const Case& c : cases) {
    try {
      ParseCommandLine(c.arguments);
      ADD_FAILURE() << c.message;
    } catch (const UsageError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

TEST(CommandLineTest, HelpNamesEveryOptionDestinationAndExitStatus) {
  const std::string help = HelpText();
  for (const char* part :
       {"--printer DEST", "--keys FILE", "--screen-log FILE", "--help", "--version",
        "zenithgram-printout.txt", "|COMMAND", "cups:QUEUE", ".pdf", "130"}) {
    EXPECT_NE(help.find(part), std::string::npos) << part;
  }
}

}  // namespace
}  // namespace zg
