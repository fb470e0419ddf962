#include "backends/printing/pdf/pdf_page_tree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace zg {
namespace {

constexpr int ROOT = 2;

// The nodes as a reader finds them: the last version written of each.
class WrittenTree {
 public:
  void Write(const std::vector<PdfPagesNode>& nodes) {
    for (const PdfPagesNode& node : nodes) nodes_[node.object] = node;
  }
  void HangPages(int node, const std::vector<int>& pages) {
    for (int page : pages) pageParents_[page] = node;
  }

  // The pages from the root down, in order, checking every parent and count.
  std::vector<int> Pages() const {
    std::vector<int> pages;
    Walk(ROOT, 0, pages);
    return pages;
  }

 private:
  int Walk(int object, int parent, std::vector<int>& pages) const {
    auto node = nodes_.find(object);
    if (node == nodes_.end()) {
      EXPECT_EQ(pageParents_.at(object), parent) << "page " << object;
      pages.push_back(object);
      return 1;
    }
    EXPECT_EQ(node->second.parent, parent) << "node " << object;
    int count = 0;
    for (int kid : node->second.kids) count += Walk(kid, object, pages);
    EXPECT_EQ(node->second.pageCount, count) << "node " << object;
    return count;
  }

  std::map<int, PdfPagesNode> nodes_;
  std::map<int, int> pageParents_;
};

// After every report the tree holds all pages in the order printed, and the
// update that added it wrote only a few nodes, however many reports came before.
TEST(PdfPageTree, EveryUpdateLeavesAllPagesInOrderAndWritesLittle) {
  PdfPageTree tree(ROOT);
  WrittenTree file;
  int nextObject = ROOT + 1;
  std::vector<int> printed;
  for (int report = 1; report <= 300; ++report) {
    SCOPED_TRACE("report " + std::to_string(report));
    int node = nextObject++;
    std::vector<int> pages;
    pages.reserve(3);
    for (int page = 0; page < 1 + report % 3; ++page) pages.push_back(nextObject++);
    printed.insert(printed.end(), pages.begin(), pages.end());
    std::vector<PdfPagesNode> written = tree.Add(node, pages, [&] { return nextObject++; });
    file.HangPages(node, pages);
    file.Write(written);
    ASSERT_EQ(written.back().object, ROOT) << "the root comes last";
    ASSERT_EQ(file.Pages(), printed);
    const double levels = std::log2(report) + 1;
    EXPECT_LE(written.back().kids.size(), levels);
    EXPECT_LE(written.size(), 3 * levels + 1);
  }
}

}  // namespace
}  // namespace zg
