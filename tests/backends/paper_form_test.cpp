#include "backends/printing/paper_form.h"

#include <gtest/gtest.h>

#include <string>

namespace zg {
namespace {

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

void PrintTo(const LayoutCase& layoutCase, std::ostream* out) { *out << layoutCase.name; }

class PageLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PageLayoutTest, FillsThePagesAPrinterWould) {
  EXPECT_EQ(LayOutPages(GetParam().bytes), GetParam().pages);
}

const LayoutCase LAYOUT_CASES[] = {
    {"Nothing", "", {}},
    {"LinesEndWithCrLf", "ONE\r\nTWO\r\n", {{{U"ONE", U"TWO"}}}},
    {"LastLineWithoutLineEnd", "ONE\r\nTWO", {{{U"ONE", U"TWO"}}}},
    {"BlankLinesInsideStayAndTrailingBlanksGo",
     "A  \r\n\r\n\r\n  B\r\n\r\n",
     {{{U"A", U"", U"", U"  B"}}}},
    {"FormFeedWithItsLineEndStartsTheNextPageAtTheTop",
     "ONE\r\n\f\r\nTWO\r\n\f\r\n",
     {{{U"ONE"}}, {{U"TWO"}}}},
    {"FormFeedBehindTextOnTheSameLine", "ONE\f\r\nTWO\r\n", {{{U"ONE"}}, {{U"TWO"}}}},
    {"FormFeedAtTheVeryStartWastesNoSheet", "\f\r\nONE\r\n", {{{U"ONE"}}}},
    {"FormFeedAfterBlankLinesEjectsABlankSheet", "\r\n\r\n\f\r\nONE\r\n", {{{}}, {{U"ONE"}}}},
    {"CodePage437ShownAsUnicode",
     "\xC4\xDB\xDC\xDF\xFE \xE1\xE6\x81\r\n",
     {{{U"\u2500\u2588\u2584\u2580\u25A0 \u00DF\u00B5\u00FC"}}}},
    {"OtherControlsPrintNothing",
     "A\x01\x07\x1B"
     "B\x7F"
     "C\r\n",
     {{{U"ABC"}}}},
    {"CarriageReturnAloneOverprints", "ABCD\r  X\r\n", {{{U"ABXD"}}}},
    {"LineFeedAloneKeepsTheColumn", "AB\nC\r\n", {{{U"AB", U"  C"}}}},
    {"EightyFirstColumnStartsANewLine",
     std::string(80, 'x') + "y\r\n",
     {{{std::u32string(80, U'x'), U"y"}}}},
};

INSTANTIATE_TEST_SUITE_P(Bytes, PageLayoutTest, ::testing::ValuesIn(LAYOUT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PageLayoutOverflow, SixtySeventhLineStartsANewPage) {
  std::vector<PrintedPage> pages = LayOutPages(Lines(70));
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_EQ(pages[0].lines.size(), static_cast<size_t>(PAGE_LINES));
  EXPECT_EQ(pages[0].lines.back(), U"line 66");
  EXPECT_EQ(pages[1].lines,
            (std::vector<std::u32string>{U"line 67", U"line 68", U"line 69", U"line 70"}));
}

// A section that fills the sheet exactly and then breaks must not leave a blank
// sheet or a blank first line behind.
TEST(PageLayoutOverflow, FullPageThenFormFeedGivesNoBlankSheet) {
  std::vector<PrintedPage> pages = LayOutPages(Lines(PAGE_LINES) + "\f\r\nNEXT\r\n\f\r\n");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].lines.size(), static_cast<size_t>(PAGE_LINES));
  EXPECT_EQ(pages[1].lines, std::vector<std::u32string>{U"NEXT"});
}

TEST(PageLayoutOverflow, LinesAfterAFormFeedCountFromTheNewPage) {
  std::vector<PrintedPage> pages = LayOutPages("FIRST\r\n\f\r\n" + Lines(PAGE_LINES + 1));
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[1].lines.front(), U"line 1");
  EXPECT_EQ(pages[1].lines.back(), U"line 66");
  EXPECT_EQ(pages[2].lines, std::vector<std::u32string>{U"line 67"});
}

}  // namespace
}  // namespace zg
