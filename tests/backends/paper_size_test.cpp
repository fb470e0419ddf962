#include "backends/printing/paper/paper_size.h"

#include <gtest/gtest.h>

namespace zg {
namespace {

// A papersize file as libpaper reads it: the first word outside a comment.
TEST(PaperSizeTest, PapersizeFileGivesItsFirstWordOutsideComments) {
  struct Case {
    std::string contents;
    std::optional<std::string> name;
  };
  const std::vector<Case> cases = {
      {"a4\n", "a4"},
      {"\n\n   letter  \n", "letter"},
      {"# written by the installer\n#a4\nletter\n", "letter"},
      {"a4 # the office\n", "a4"},
      {"a4#x\n", "a4#x"},  // a '#' inside a word is part of it
      {"# nothing but comments\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(PapersizeFileName(c.contents), c.name) << c.contents;
}

TEST(PaperSizeTest, NamesInAnyCase) {
  EXPECT_EQ(PaperNamed("A4"), PaperSize::A4);
  EXPECT_EQ(PaperNamed("Letter"), PaperSize::LETTER);
  for (const char* other : {"a4 ", "a5", "legal", ""}) EXPECT_EQ(PaperNamed(other), std::nullopt);
}

}  // namespace
}  // namespace zg
