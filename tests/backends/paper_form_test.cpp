/*
 * Checks how PagesOf lays out raw printer bytes as sheets of text lines. A table pairs short byte
 * strings with the pages they must give and feeds one parameterized test. Longer inputs built by
 * Lines then probe the 66-line limit of a sheet, and a last test puts silent control bytes at each
 * position of one long line.
 */
#include "backends/printing/paper/paper_form.h"

#include <gtest/gtest.h>

#include <string>

#include "support/printed_pages.h"

namespace zg {
namespace {

// Numbers start at 1 and the last line gets its CR LF too, so a line's text tells its place in the
// input.
std::string Lines(int count, std::string_view prefix = "line ") {
  std::string bytes;
  for (int i = 1; i <= count; ++i) bytes += std::string(prefix) + std::to_string(i) + "\r\n";
  return bytes;
}

struct LayoutCase {
  const char* name;
  std::string bytes;
  std::vector<PrintedPage> pages;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LayoutCase.
void PrintTo(const LayoutCase& layoutCase, std::ostream* out) { *out << layoutCase.name; }

class PageLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PageLayoutTest, FillsThePagesAPrinterWould) {
  EXPECT_EQ(PagesOf(GetParam().bytes), GetParam().pages);
}

// In "ABCD\r  X" the return goes back to the first column, two blanks pass over A and B without
// erasing them, and X replaces C: "ABXD". Some literals are split because a hex escape takes in
// every hex digit after it, so "\xFFC" would be one escape.
const LayoutCase LAYOUT_CASES[] = {
    {"Nothing", "", {}},
    {"LinesEndWithCrLf", "ONE\r\nTWO\r\n", {{{"ONE", "TWO"}}}},
    {"LastLineWithoutLineEnd", "ONE\r\nTWO", {{{"ONE", "TWO"}}}},
    {"BlankLinesInsideStayAndTrailingBlanksGo",
     "A  \r\n\r\n\r\n  B\r\n\r\n",
     {{{"A", "", "", "  B"}}}},
    {"FormFeedWithItsLineEndStartsTheNextPageAtTheTop",
     "ONE\r\n\f\r\nTWO\r\n\f\r\n",
     {{{"ONE"}}, {{"TWO"}}}},
    {"FormFeedBehindTextOnTheSameLine", "ONE\f\r\nTWO\r\n", {{{"ONE"}}, {{"TWO"}}}},
    {"FormFeedAtTheVeryStartWastesNoSheet", "\f\r\nONE\r\n", {{{"ONE"}}}},
    {"FormFeedAfterBlankLinesEjectsABlankSheet", "\r\n\r\n\f\r\nONE\r\n", {{{}}, {{"ONE"}}}},
    {"BlanksAfterAFormFeedStillMoveThePaper",
     "ONE\r\n\f   \r\nTWO\r\n",
     {{{"ONE"}}, {{"", "TWO"}}}},
    {"CodePage437BytesStayAsPrinted",
     "\xC4\xDB\xDC\xDF\xFE \xE1\xE6\x81\r\n",
     {{{"\xC4\xDB\xDC\xDF\xFE \xE1\xE6\x81"}}}},
    // Code 255 is a no-break space: a character, which covers what it is printed over.
    {"NoBreakSpaceCoversAndStays",
     "ABC\r \xFF\r\n",
     {{{"A\xFF"
        "C"}}}},
    {"OtherControlsPrintNothing",
     "A\x01\x07\x1B"
     "B\x7F"
     "C\r\n",
     {{{"ABC"}}}},
    {"CarriageReturnAloneOverprints", "ABCD\r  X\r\n", {{{"ABXD"}}}},
    {"LineFeedAloneKeepsTheColumn", "AB\nC\r\n", {{{"AB", "  C"}}}},
    {"EightyFirstColumnStartsANewLine",
     std::string(80, 'x') + "y\r\n",
     {{{std::string(80, 'x'), "y"}}}},
    {"EightyColumnsAndTheLineEndAreOneLine",
     std::string(80, 'x') + "\r\ny\r\n",
     {{{std::string(80, 'x'), "y"}}}},
};

// The names become part of the test names, so they must be unique and hold no blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Bytes, PageLayoutTest, ::testing::ValuesIn(LAYOUT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PageLayoutOverflow, SixtySeventhLineStartsANewPage) {
  std::vector<PrintedPage> pages = PagesOf(Lines(70));
  // Fatal on a mismatch, since the lines below index both pages.
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_EQ(pages[0].lines.size(), static_cast<size_t>(PAGE_LINES));
  EXPECT_EQ(pages[0].lines.back(), "line 66");
  EXPECT_EQ(pages[1].lines, (std::vector<std::string>{"line 67", "line 68", "line 69", "line 70"}));
}

// A section that fills the sheet exactly and then breaks must not leave a blank
// sheet or a blank first line behind.
TEST(PageLayoutOverflow, FullPageThenFormFeedGivesNoBlankSheet) {
  // The closing form feed must not add a third page either.
  std::vector<PrintedPage> pages = PagesOf(Lines(PAGE_LINES) + "\f\r\nNEXT\r\n\f\r\n");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].lines.size(), static_cast<size_t>(PAGE_LINES));
  EXPECT_EQ(pages[1].lines, std::vector<std::string>{"NEXT"});
}

TEST(PageLayoutOverflow, LinesAfterAFormFeedCountFromTheNewPage) {
  std::vector<PrintedPage> pages = PagesOf("FIRST\r\n\f\r\n" + Lines(PAGE_LINES + 1));
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[1].lines.front(), "line 1");
  EXPECT_EQ(pages[1].lines.back(), "line 66");
  EXPECT_EQ(pages[2].lines, std::vector<std::string>{"line 67"});
}

// Runs of printable bytes are scanned a block at a time: a control that prints
// nothing is dropped wherever it stands in a block or after the last whole one,
// and the code page's upper half prints like any other character.
TEST(PageLayoutRuns, EveryControlIsFoundAtEveryPlaceOfABlock) {
  // The run is 33 characters long, so blocks of 8, 16 or 32 leave a remainder.
  const std::string run =
      "AB\x80"
      "CDEFGHIJKLM\xB3NOPQRSTUVWXYZ\xFF"
      "0123";
  // DEL lies outside the range the loop covers.
  std::vector<char> silent = {'\x7F'};
  for (char control = 0; control < ' '; ++control) {
    if (control != '\r' && control != '\n' && control != '\f') silent.push_back(control);
  }
  for (char control : silent) {
    // The last position, equal to the size, puts the control right before the CR LF.
    for (std::size_t at = 0; at <= run.size(); ++at) {
      std::string bytes = run;
      bytes.insert(at, 1, control);
      EXPECT_EQ(PagesOf(bytes + "\r\n"), std::vector<PrintedPage>{{{run}}})
          << "control " << static_cast<int>(control) << " at " << at;
    }
  }
}

}  // namespace
}  // namespace zg
