#include "backends/terminal/terminal_colours.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace zg {
namespace {

TEST(TerminalColoursTest, PcColoursSwapBlueAndRedForCurses) {
  // PC:     black blue green cyan red magenta brown white, then the bright ones.
  // curses: black red green yellow blue magenta cyan white.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(CursesColour(pc), expected[pc]) << pc;
}

TEST(TerminalColoursTest, DepthFollowsWhatTheTerminalOffers) {
  EXPECT_EQ(ChooseColourDepth(false, 256, 65536), ColourDepth::NONE);
  EXPECT_EQ(ChooseColourDepth(true, 256, 65536), ColourDepth::SIXTEEN);
  EXPECT_EQ(ChooseColourDepth(true, 16, 256), ColourDepth::SIXTEEN);
  EXPECT_EQ(ChooseColourDepth(true, 16, 64), ColourDepth::EIGHT);
  EXPECT_EQ(ChooseColourDepth(true, 8, 64), ColourDepth::EIGHT);
  EXPECT_EQ(ChooseColourDepth(true, 8, 32), ColourDepth::NONE);
}

// Every cell colour has its own pair within the pairs set up, and the pair shows
// the right curses colours; bright colours are bold only with eight colours.
TEST(TerminalColoursTest, EveryCellColourGetsAPairThatShowsIt) {
  for (ColourDepth depth : {ColourDepth::EIGHT, ColourDepth::SIXTEEN}) {
    std::set<std::pair<int, bool>> looks;
    for (int background = 0; background < 8; ++background) {
      for (int foreground = 0; foreground < 16; ++foreground) {
        const CellLook look = LookOfCell(foreground, background, depth);
        ASSERT_GE(look.pair, 0);
        ASSERT_LT(look.pair, PairsUsed(depth));
        looks.insert({look.pair, look.bold});
        const bool eight = depth == ColourDepth::EIGHT;
        EXPECT_EQ(look.bold, eight && foreground >= 8);
        if (look.pair == 0) continue;  // the terminal's default colours
        const PairColours colours = ColoursOfPair(look.pair, depth);
        EXPECT_EQ(colours.foreground, CursesColour(eight ? foreground % 8 : foreground));
        EXPECT_EQ(colours.background, CursesColour(background));
      }
    }
    EXPECT_EQ(looks.size(), 128u);
  }
  // Pair 0 is white on black, which the view sets as the default colours.
  EXPECT_EQ(LookOfCell(7, 0, ColourDepth::SIXTEEN).pair, 0);
  EXPECT_EQ(LookOfCell(7, 0, ColourDepth::EIGHT).pair, 0);
  EXPECT_EQ(PairsUsed(ColourDepth::EIGHT), 64);
}

TEST(TerminalColoursTest, TheMarginShowsTheBorderColourAsBackground) {
  for (int border = 0; border < 16; ++border) {
    const CellLook sixteen = LookOfMargin(border, ColourDepth::SIXTEEN);
    ASSERT_LT(sixteen.pair, PairsUsed(ColourDepth::SIXTEEN));
    if (sixteen.pair != 0) {
      EXPECT_EQ(ColoursOfPair(sixteen.pair, ColourDepth::SIXTEEN).background, CursesColour(border));
    }
    const CellLook eight = LookOfMargin(border, ColourDepth::EIGHT);
    if (eight.pair != 0) {
      EXPECT_EQ(ColoursOfPair(eight.pair, ColourDepth::EIGHT).background, CursesColour(border % 8));
    }
  }
  EXPECT_EQ(LookOfMargin(0, ColourDepth::SIXTEEN).pair,
            LookOfCell(0, 0, ColourDepth::SIXTEEN).pair);
}

// NO_COLOR: what colour alone said is said with bold and reverse video.
TEST(TerminalColoursTest, WithoutColourHighlightsAndErrorsStillStandOut) {
  EXPECT_FALSE(NoColourAsked(nullptr));
  EXPECT_FALSE(NoColourAsked(""));
  EXPECT_TRUE(NoColourAsked("1"));
  EXPECT_TRUE(NoColourAsked("0"));  // any value that is not empty
  struct Case {
    int foreground, background;
    bool bold, reverse, hidden;
    bool underline = false;
  };
  const std::vector<Case> cases = {
      {2, 0, false, false, false},        // green text on black: the plain text
      {7, 0, false, false, false},        // light grey
      {14, 0, true, false, false, true},  // yellow: the answers and headings
      {11, 0, true, false, false},        // light cyan: the menu and the reading's text
      {10, 0, true, false, false},        // light green: the prompts
      {4, 0, true, true, false},          // red: the errors and the printer warning
      {0, 3, false, true, false},         // black on cyan: the title screen's text
      {14, 3, true, true, false, true},   // yellow on cyan: the logo
      {1, 3, true, true, false},          // blue on cyan: the headings of the title screen
      {0, 0, false, false, true},         // black on black: text that is not to be seen
      {3, 3, false, true, true},          // cyan on cyan
      {6, 6, false, true, true},          // brown on brown: unseen, so not underlined
  };
  for (const Case& c : cases) {
    const CellLook look = LookWithoutColour(c.foreground, c.background);
    EXPECT_EQ(look.pair, 0) << c.foreground << " on " << c.background;
    if (!c.hidden) {
      EXPECT_EQ(look.bold, c.bold) << c.foreground << " on " << c.background;
    }
    EXPECT_EQ(look.reverse, c.reverse) << c.foreground << " on " << c.background;
    EXPECT_EQ(look.hidden, c.hidden) << c.foreground << " on " << c.background;
    EXPECT_EQ(look.underline, c.underline) << c.foreground << " on " << c.background;
  }
}

}  // namespace
}  // namespace zg
