/*
 * Runs whole sessions through RunProgram, from the title screen to the farewell, on scripted keys.
 * The screen is overwritten as a session goes on, so most screen checks use copies: the recording
 * keyboard keeps one for each key taken, and the watching paper keeps one from the first printed
 * byte. A script has to answer every prompt in order and normally ends in "Nk", the N declining
 * another horoscope and the k leaving the closing screen.
 */
#include "session/program.h"

#include <algorithm>

#include "session/session_fixture.h"
#include "support/memory_printer_destination.h"
#include "support/scripted_keyboard.h"
#include "ui/centered_text.h"

namespace zg {
namespace {

// Keeps what the screen showed when the first byte reached the paper.
class WatchingPaper : public MemoryPrinterDestination {
 public:
  explicit WatchingPaper(const Screen& screen) : screen_(screen) {}
  void Write(std::string_view bytes) override {
    // This has to come before the base class stores the bytes, as afterwards the paper is no
    // longer empty. Later writes leave the copy alone.
    if (Bytes().empty()) screenAtFirstByte = screen_;
    MemoryPrinterDestination::Write(bytes);
  }
  void ReportStarts(const ReportHeading& heading) override {
    // The parts are copied into a string of their own, so the list does not depend on how long the
    // heading lives. An empty name gives " / 5 March 1955".
    headings.push_back(std::string(heading.name) + " / " + std::string(heading.birthDate));
  }
  Screen screenAtFirstByte;
  std::vector<std::string> headings;

 private:
  const Screen& screen_;
};

const std::string QUESTION = "DO YOU WANT TO PRINT ANOTHER HOROSCOPE [Y/N]? ";

// Title key, 5 March 1955, the name, the option and, for printed options, the key
// that confirms the printer is ready.
std::string HoroscopeKeys(std::string_view name, char option) {
  std::string keys = "x55\r3\r5\rY";
  // For "ann" and '2' this adds the name, Enter, the Y that confirms it and the menu digit, which
  // needs no Enter.
  keys += std::string(name) + "\rY" + option;
  // Option 5 shows no printer warning, so an extra key here would be taken by the first reading
  // page instead.
  if (option != '5') keys += " ";
  return keys;
}

// The paper declared here hides the fixture's own, and only the devices in run lead to it and to
// the recording keyboard; the inherited devices use neither. Keys typed into the fixture's
// keyboard still arrive, because the recorder wraps it. The members are built in the order
// declared, each from those before it.
struct ProgramTest : SessionFixture {
  WatchingPaper paper{screen};
  Printer watchedPrinter{paper};
  RecordingKeyboard recording{keyboard, screen};
  Devices run{screen, recording, watchedPrinter, clock};

  // The screen as it was when the key with this index (from the end) was taken.
  const Screen& SeenBeforeLast(std::size_t fromEnd) const {
    // Index 0 is the last key taken. For a script ending in "qNk" that is the k, 1 is the N and 2
    // the q, so the index must stay below the number of keys recorded.
    return recording.seen[recording.seen.size() - 1 - fromEnd].screen;
  }
  static std::string Row(const Screen& screen, int row) {
    std::string text = screen.RowText(row);
    // On a blank row the search finds nothing and returns npos; adding 1 wraps it to 0, which
    // gives an empty string.
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
};

TEST_F(ProgramTest, EachOptionPrintsItsSectionsWithAPageBreakAfterEach) {
  struct Case {
    char option;
    std::vector<std::string> sections;  // in printed order
  };
  const std::vector<Case> cases = {
      {'1',
       {"ASTROLOGICAL NATAL HOROSCOPE FOR ANN", "TABLE of PRECISION ASTRONOMICAL DATA",
        "ASTROLOGICAL READING FOR ANN", "ASCENDANT SIGN, OPPOSITIONS and CONJUNCTIONS"}},
      {'2', {"ASTROLOGICAL NATAL HOROSCOPE FOR ANN"}},
      {'3', {"ASTROLOGICAL NATAL HOROSCOPE FOR ANN", "ASTROLOGICAL READING FOR ANN"}},
      {'4', {"ASTROLOGICAL READING FOR ANN"}},
  };
  for (const Case& c : cases) {
    // Each case gets its own paper, so the form feeds and completed reports counted below belong
    // to one run.
    WatchingPaper sheet(screen);
    Printer printer(sheet);
    ScriptedKeyboard keys(HoroscopeKeys("ann", c.option) + "Nk");
    Devices devices{screen, keys, printer, clock};
    RunProgram(devices);

    // Every section starts on a new sheet: a form feed stands between each two
    // headings, and one ends the report.
    const std::string& bytes = sheet.Bytes();
    std::size_t at = 0;
    for (const std::string& section : c.sections) {
      // Searching on from the previous heading also proves the order of the sections.
      std::size_t found = bytes.find(section, at);
      ASSERT_NE(found, std::string::npos) << c.option << ": " << section;
      // No form feed may come before the first heading, and exactly one stands between two
      // headings. The full report thus has three between its four sections and one at the end,
      // four in all.
      EXPECT_EQ(std::count(bytes.begin() + at, bytes.begin() + found, '\f'), at == 0 ? 0 : 1)
          << c.option << ": " << section;
      at = found;
    }
    EXPECT_EQ(std::count(bytes.begin() + at, bytes.end(), '\f'), 1) << c.option;
    EXPECT_TRUE(bytes.ends_with("\f\r\n")) << c.option;
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\f'), static_cast<long>(c.sections.size()));
    EXPECT_EQ(sheet.ReportsCompleted(), 1) << c.option;
    // The destination is told of one report, however many sections it has.
    EXPECT_EQ(sheet.headings, std::vector<std::string>{"ANN / 5 March 1955"});
  }
}

TEST_F(ProgramTest, PrintedReportAsksOnRow10AndNEndsTheSession) {
  keyboard.Type(HoroscopeKeys("ann", '2') + "qNk");
  RunProgram(run);
  // The q is neither Y nor N, so the same question must stand unchanged when the N is taken.
  for (std::size_t fromEnd : {1u, 2u}) {  // at the "q", and asked again at the "N"
    const Screen& seen = SeenBeforeLast(fromEnd);
    EXPECT_EQ(Row(seen, 10), std::string(16, ' ') + QUESTION + "\xFE");
    EXPECT_EQ(seen.At(10, 17).foreground, 14);
  }
  EXPECT_EQ(Row(SeenBeforeLast(0), 10).find("E N D   O F   S E S S I O N"), 26u);
  EXPECT_EQ(Text(12), std::string(24, ' ') + "Thank You for Using Zenithgram");
  EXPECT_EQ(keyboard.Pending(), 0u);
}

TEST_F(ProgramTest, OnScreenReadingPrintsNothingAndAsksOnRow24) {
  keyboard.Type(HoroscopeKeys("ann", '5') + "  " + "qNk");  // two reading pages, then the question
  RunProgram(run);
  // The last three keys are q, N and k, so this is the screen on which the q was typed.
  const Screen& seen = SeenBeforeLast(2);
  EXPECT_EQ(Row(seen, 24), std::string(16, ' ') + QUESTION + "\xFE");
  EXPECT_NE(Row(seen, 7).find("The Planet Saturn was in the Constellation"), std::string::npos)
      << "the last reading page stays above the question";
  // The on-screen reading must not even announce a report to the printer's destination.
  EXPECT_TRUE(paper.Bytes().empty());
  EXPECT_TRUE(paper.headings.empty());
}

TEST_F(ProgramTest, YesStartsAFreshHoroscopeAtTheTitleScreen) {
  keyboard.Type(HoroscopeKeys("ann", '2') + "y" + HoroscopeKeys("", '2') + "Nk");
  RunProgram(run);
  const std::string& bytes = paper.Bytes();
  EXPECT_EQ(paper.ReportsCompleted(), 2);
  EXPECT_EQ(paper.headings, (std::vector<std::string>{"ANN / 5 March 1955", " / 5 March 1955"}));
  // The line break straight after "FOR " shows that the first name, ANN, was not carried into the
  // second horoscope.
  std::size_t second = bytes.find("ASTROLOGICAL NATAL HOROSCOPE FOR \r\n");
  ASSERT_NE(second, std::string::npos) << "the second horoscope has no name of its own";
  EXPECT_NE(bytes.find("Birthdate:  5 March  1955", second), std::string::npos);

  // The key after "y" is taken on a new title screen.
  auto afterYes = std::find_if(recording.seen.begin(), recording.seen.end(),
                               [](const auto& s) { return s.key == "y"; }) +
                  1;
  ASSERT_NE(afterYes, recording.seen.end());
  // The scripts confirm dates and names with a capital Y, so the first lower-case y is the answer
  // to the question about another horoscope. The entry after it is the x that leaves the new title
  // screen.
  EXPECT_EQ(Row(afterYes->screen, 10).find("F E A T U R E S"), 32u);
}

TEST_F(ProgramTest, WaitingMessageBlinksOnRow10UntilTheChartReplacesIt) {
  struct Case {
    char option;
    std::string row10;
    int colour;
    bool blink;
  };
  const Case cases[] = {
      {'4', "THE COMPUTER IS THINKING! PLEASE WAIT FOR RESULTS", 4, true},
      {'2', "OUTPUT NOW PRINTING", 10, false},
  };
  for (const Case& c : cases) {
    WatchingPaper sheet(screen);
    Printer printer(sheet);
    ScriptedKeyboard keys(HoroscopeKeys("", c.option) + "Nk");
    Devices devices{screen, keys, printer, clock};
    RunProgram(devices);
    // With option 4 the blinking message still stands when the first byte is printed. With option
    // 2 the chart has already put its own notice on row 10, steady and in another colour.
    const Screen& seen = sheet.screenAtFirstByte;
    const int column = CentredColumn(static_cast<int>(c.row10.size()));
    EXPECT_EQ(Row(seen, 10), std::string(column - 1, ' ') + c.row10) << c.option;
    EXPECT_EQ(seen.At(10, column).foreground, c.colour);
    EXPECT_EQ(seen.At(10, column).blink, c.blink);
  }
}

TEST_F(ProgramTest, PrinterWarningIsRedAndWaitsForAKey) {
  keyboard.Type(HoroscopeKeys("", '4') + "Nk");
  RunProgram(run);
  // The last three keys are the one that confirms the printer, then N and k, so the third from the
  // end was taken on the warning.
  const Screen& warning = recording.seen[recording.seen.size() - 3].screen;  // its key
  const std::string text = "CHECK THAT THE PRINTER IS ON, READY AND AT TOP OF FORM";
  EXPECT_EQ(Row(warning, 10), std::string(12, ' ') + text);
  EXPECT_EQ(warning.At(10, 13).foreground, 4);
  EXPECT_EQ(Row(warning, 22), std::string(27, ' ') + "Press Any Key To Continue");
  EXPECT_EQ(warning.At(22, 28).foreground, 4);
  // The menu's title stood on row 9, so these rows show that the menu was cleared away.
  for (int row = 5; row <= 9; ++row) EXPECT_EQ(Row(warning, row), "") << row;
}

}  // namespace
}  // namespace zg
