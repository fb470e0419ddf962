/*
 * Feeds argument lists to ParseCommandLine and checks what comes back: the fields of the
 * CommandLine for a list it accepts, the text of the UsageError for one it refuses. The lists hold
 * arguments already split and without the program's name, so no shell quoting plays a part. Each
 * test builds its own lists and shares no state with the others, so their order does not matter.
 * The tests create none of the files they name, so the outcome has to follow from the arguments
 * alone. The help text is checked apart from the parser, by searching it for pieces.
 */
#include "core/command_line.h"

#include <gtest/gtest.h>

namespace zg {
namespace {

// An empty list is a valid command line. Options that take a value accept it after "=" or as the
// next argument, and both forms may be mixed in one call.
TEST(CommandLineTest, OptionsTakeTheirValuesInBothForms) {
  CommandLine none = ParseCommandLine({});
  EXPECT_EQ(none.printer, "");
  // An option not given has to differ from one given: keys and screenLog test as false here, while
  // printer is simply the empty string.
  EXPECT_FALSE(none.keys);
  EXPECT_FALSE(none.screenLog);
  EXPECT_FALSE(none.help || none.version);

  // Five options in six arguments: the printer's value stands alone and holds a blank, the lone
  // dash for --keys comes after "=", and --version takes no value.
  CommandLine line = ParseCommandLine(
      {"--printer", "|lp -d office", "--keys=-", "--screen-log", "screen.txt", "--version"});
  EXPECT_EQ(line.printer, "|lp -d office");
  EXPECT_EQ(line.keys, "-");
  EXPECT_EQ(line.screenLog, "screen.txt");
  EXPECT_TRUE(line.version);

  // A later option overrides an earlier one; a value may begin with a dash.
  line = ParseCommandLine({"--printer=a.txt", "--printer", "--odd-name.pdf", "--help"});
  // The argument after --printer is taken as its value without a look at its dashes; read as an
  // option, "--odd-name.pdf" would end in a usage error. It also replaces "a.txt" from the first
  // --printer.
  EXPECT_EQ(line.printer, "--odd-name.pdf");
  EXPECT_TRUE(line.help);
}

// Each list must be refused with exactly the message beside it, so a change of wording in the
// parser has to be made here too.
TEST(CommandLineTest, MistakesAreUsageErrorsThatSayWhat) {
  struct Case {
    std::vector<std::string> arguments;
    // The whole of what() as the parser throws it, without the program's name in front.
    std::string message;
  };
  // Several rows differ by one detail that decides the message. An empty value counts as missing
  // for --printer, yet --name= is a valid empty name. A value of blanks only is missing for
  // --time, --birth and --report, but " json" is a wrong format, quoted with its blank. Numbers
  // must be plain digits from 1 and not too large: 0, +3, 3rd and 99999999999 all fail. With
  // --time and --batch, the classic sky would draw the "--sky true" message, so that row sets
  // --sky=true to reach the one about the time column.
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
      {{"--birth", "1955-03-05", "--report", "full"},
       "--birth, --name and --report go together: --name is missing (--name \"\" gives no name)"},
      {{"--name", "ann"},
       "--birth, --name and --report go together: --birth and --report are missing"},
      {{"--birth", "1955-03-05", "--name", "", "--report", "full", "--batch", "p.csv"},
       "--batch takes date, name and report from its file; it does not go with --birth, --name "
       "or --report"},
      {{"--batch", "p.csv", "--keys", "k"},
       "--keys and --screen-log belong to the dialogue; they do not go with --birth, --name, "
       "--report or --batch, which print without it"},
      {{"--screen-log", "s", "--birth=1955-03-05", "--name=", "--report=full"},
       "--keys and --screen-log belong to the dialogue; they do not go with --birth, --name, "
       "--report or --batch, which print without it"},
      {{"--birth="}, "option --birth needs a date (YYYY-MM-DD)"},
      {{"--batch"}, "option --batch needs a FILE"},
      {{"--", "--help"}, "unexpected argument \"--help\""},
      {{"--batch", "p.csv", "--", "x"}, "unexpected argument \"x\""},
      {{"--batch", "p.csv", "--from-row", "0"},
       "option --from-row needs a row number from 1, not \"0\""},
      {{"--batch", "p.csv", "--from-row=+3"},
       "option --from-row needs a row number from 1, not \"+3\""},
      {{"--batch", "p.csv", "--from-row", "3rd"},
       "option --from-row needs a row number from 1, not \"3rd\""},
      {{"--batch", "p.csv", "--from-row", "99999999999"},
       "option --from-row needs a row number from 1, not \"99999999999\""},
      {{"--birth=1955-03-05", "--name=", "--report=full", "--from-row=2"},
       "--from-row is a row of a batch file; it goes with --batch"},
      {{"--batch", "p.csv", "--jobs", "0"},
       "option --jobs needs a number of jobs from 1, not \"0\""},
      {{"--batch", "p.csv", "--jobs="}, "option --jobs needs a number of jobs"},
      {{"--birth=1955-03-05", "--name=", "--report=full", "--jobs=2"},
       "--jobs shares the rows of a batch file among the cores; it goes with --batch"},
      {{"--batch", "p.csv", "--format", "xml"},
       "option --format takes csv, json, svg, png or pdf, not \"xml\""},
      {{"--batch", "p.csv", "--format= json"},
       "option --format takes csv, json, svg, png or pdf, not \" json\""},
      {{"--output", "x.csv"},
       "--format and --output are for the positions, aspects and wheel reports of --birth or "
       "--batch; the dialogue prints pages only"},
      {{"--sky", "real"}, "option --sky takes classic or true, not \"real\""},
      {{"--sky", "tru\x1b"}, "option --sky takes classic or true, not \"tru<U+001B>\""},
      {{"--sky="}, "option --sky needs a sky (classic or true)"},
      {{"--birth=1969-07-20", "--time=20:17", "--name=", "--report=full"},
       "--time needs --sky true: the classic theory is defined at 0 h UT of the date and takes "
       "no time or place of birth"},
      {{"--sky=classic", "--birth=1969-07-20", "--time=20:17+01:00", "--name=", "--report=full"},
       "--time needs --sky true: the classic theory is defined at 0 h UT of the date and takes "
       "no time or place of birth"},
      {{"--sky=true", "--batch=p.csv", "--time=20:17"},
       "--time goes with --birth (a batch file gives each row's time in its time column)"},
      {{"--sky=true", "--batch=p.csv", "--zone=Europe/Paris"},
       "--zone goes with --birth (a batch file gives each row's zone in its zone column)"},
      {{"--birth=2010-07-20", "--place=Ulm", "--name=", "--report=full"},
       "--place needs --sky true: the classic theory is defined at 0 h UT of the date and takes "
       "no time or place of birth"},
      {{"--paper", "b5"}, "option --paper takes a4 or letter, not \"b5\""},
      {{"--sky=true", "--batch=p.csv", "--houses=G"},
       "option --houses takes P, K, O, R, C, E or W, not \"G\""},
      {{"--sky=true", "--batch=p.csv", "--houses="},
       "option --houses needs a house system (P, K, O, R, C, E or W)"},
      {{"--batch=p.csv", "--houses=K"},
       "--houses needs --sky true: the classic theory is defined at 0 h UT of the date and "
       "takes no time or place of birth"},
      {{"--sky=true", "--birth=1969-07-20", "--place=Ulm", "--name=", "--report=positions",
        "--houses=K"},
       "--houses needs --time and --place: house cusps are drawn for a moment at a place"},
      {{"--sky=true", "--houses=K"},
       "--houses goes with --birth or --batch; the dialogue prints its pages only"},
      {{"--sky=true", "--birth=1969-07-20", "--time", " ", "--name=", "--report=full"},
       "option --time needs a time (HH:MM, HH:MMZ or HH:MM+HH:MM)"},
      {{"--sky=true", "--birth=1969-07-20", "--time=\t", "--name=", "--report=full"},
       "option --time needs a time (HH:MM, HH:MMZ or HH:MM+HH:MM)"},
      {{"--birth", "  ", "--name=", "--report=full"}, "option --birth needs a date (YYYY-MM-DD)"},
      {{"--birth=1969-07-20", "--name=", "--report= "}, "option --report needs a report kind"},
      {{"--paper="}, "option --paper needs a paper size"},
  };
  // A failing row does not stop the loop, so one run shows all the rows that differ.
  for (const Case& c : cases) {
    try {
      ParseCommandLine(c.arguments);
      // Reached only when the list was accepted; the expected message then tells which row it was.
      // An exception of another type is not caught here and ends the test as a failure.
      ADD_FAILURE() << c.message;
    } catch (const UsageError& error) {
      // Compares the full text, so a message that merely contains the expected words fails.
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

// The counterpart of the mistakes above: combinations that must pass, with the values and defaults
// they leave. A UsageError thrown here is not caught and fails the test.
TEST(CommandLineTest, TheFormsWithoutTheDialogueTakeTheirOptions) {
  CommandLine one = ParseCommandLine(
      {"--birth", "1955-03-05", "--name=", "--report", "screen", "--printer", "x.pdf"});
  // Either --birth with its companions or --batch alone turns the dialogue off; --keys, which
  // feeds the dialogue, leaves it on.
  EXPECT_TRUE(one.WithoutDialogue());
  EXPECT_EQ(one.birth, "1955-03-05");
  EXPECT_EQ(one.name, "");  // no name, as Enter in an empty name field gives
  EXPECT_EQ(one.report, "screen");
  CommandLine batch = ParseCommandLine({"--batch", "-", "--printer", "cups"});
  EXPECT_TRUE(batch.WithoutDialogue());
  // The dash is kept as the value of --batch, whereas a dash standing alone is refused as an
  // unexpected argument.
  EXPECT_EQ(batch.batch, "-");
  EXPECT_FALSE(ParseCommandLine({"--keys", "k"}).WithoutDialogue());
  // The sky is classic unless asked for; the time goes with the true sky.
  EXPECT_FALSE(one.TrueSky());
  // A time without a place is accepted as long as no house system is asked for; --houses would
  // need both.
  CommandLine timed = ParseCommandLine({"--sky", "true", "--birth", "1969-07-20", "--time",
                                        "20:17Z", "--name=", "--report", "full"});
  EXPECT_TRUE(timed.TrueSky());
  EXPECT_EQ(timed.time, "20:17Z");
  // The field stays unset rather than holding 'P', so a caller can tell a default from a choice.
  EXPECT_FALSE(timed.houses);  // Placidus, the sky's own default
  // The house system is a letter in either case.
  EXPECT_EQ(
      ParseCommandLine({"--sky=true", "--birth=1969-07-20", "--time=20:17Z", "--place=28.57,-80.65",
                        "--name=", "--report=positions", "--houses", "w"})
          .houses,
      'W');
  // With --batch, --houses passes without --time or --place, which it needs beside --birth.
  EXPECT_EQ(ParseCommandLine({"--sky=true", "--batch=-", "--houses=R"}).houses, 'R');
  // The true sky is open to the dialogue as well, unlike --houses, which is refused there.
  EXPECT_TRUE(ParseCommandLine({"--sky=true", "--keys", "k"}).TrueSky());
  // The closing "--" has nothing after it and is no mistake; only an argument following it would
  // be unexpected.
  CommandLine data = ParseCommandLine({"-q", "--batch", "-", "--from-row=12", "--jobs", "7",
                                       "--format", "json", "--output", "p.json", "--"});
  EXPECT_TRUE(data.quiet);
  EXPECT_EQ(data.firstRow, 12);
  EXPECT_EQ(data.jobs, 7);
  EXPECT_EQ(data.format, "json");
  EXPECT_EQ(data.output, "p.json");
  // Rows count from 1, so the default starts at the first row, while jobs stays unset when no
  // number was asked for.
  EXPECT_EQ(ParseCommandLine({"--batch", "-"}).firstRow, 1);
  EXPECT_FALSE(ParseCommandLine({"--batch", "-"}).jobs);
  EXPECT_FALSE(ParseCommandLine({"--batch", "-"}).quiet);
  EXPECT_TRUE(ParseCommandLine({"--quiet"}).quiet);
  EXPECT_TRUE(ParseCommandLine({"-V"}).version);
  EXPECT_TRUE(ParseCommandLine({"-h"}).help);
  // After "--" nothing is an option: a name given before it may look like one.
  EXPECT_EQ(ParseCommandLine({"--birth=1955-03-05", "--name", "-q", "--report=full", "--"}).name,
            "-q");
  // --help is answered even when the rest would not go together.
  EXPECT_TRUE(ParseCommandLine({"--batch", "p.csv", "--keys", "k", "--help"}).help);
}

// A choice is taken in any case, and stored as the program spells it.
TEST(CommandLineTest, ChoicesAreTakenInAnyCase) {
  // "True", "A4" and "JSON" each differ in case from the spelling the messages list; the checks
  // below expect "true" and "json", not the text as typed.
  const CommandLine line =
      ParseCommandLine({"--sky=True", "--paper", "A4", "--batch=p.csv", "--format", "JSON"});
  EXPECT_TRUE(line.TrueSky());
  EXPECT_EQ(line.sky, "true");
  EXPECT_EQ(line.paper, PaperSize::A4);
  EXPECT_EQ(line.format, "json");
  // Paper and sky need neither --birth nor --batch, so this list is valid for the dialogue too.
  EXPECT_EQ(ParseCommandLine({"--sky", "CLASSIC", "--paper=Letter"}).paper, PaperSize::LETTER);
  EXPECT_EQ(ParseCommandLine({"--batch=p.csv", "--format=Csv"}).format, "csv");
}

// Guards against an option or destination added to the parser but left out of the help; a new one
// needs its piece added to this list.
TEST(CommandLineTest, HelpNamesEveryOptionDestinationAndExitStatus) {
  const std::string help = HelpText();
  // The pieces are searched as they stand, blanks included, and in no particular order, so the
  // layout around them may change freely.
  for (const char* part : {"--printer DEST",
                           "--paper a4|letter",
                           "--keys FILE",
                           "--screen-log FILE",
                           "--help",
                           "--version",
                           "--birth YYYY-MM-DD",
                           "--name NAME",
                           "--report KIND",
                           "--batch FILE",
                           "--sky SKY",
                           "--time HH:MM",
                           "chart-reading",
                           "zenithgram --batch people.csv",
                           "zenithgram-printout.txt",
                           "|COMMAND",
                           "cups:QUEUE",
                           ".pdf",
                           "130",
                           "-h, --help",
                           "-V, --version",
                           "-q, --quiet",
                           "--from-row N",
                           "--format FORMAT",
                           "--output FILE",
                           "positions",
                           "semicolons or tabs",
                           "  -  ",
                           "é to E"}) {
    // A missing piece is named in the failure, and the loop goes on to the rest.
    EXPECT_NE(help.find(part), std::string::npos) << part;
  }
}

}  // namespace
}  // namespace zg
