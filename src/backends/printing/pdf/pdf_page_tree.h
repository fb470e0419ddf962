#pragma once
// The page tree of a PDF that grows one report at a time.  Each report's pages
// hang under a node of their own; nodes are paired like the digits of a binary
// counter (two trees of equal size get a new common parent), so the root has no
// more kids than the log of the number of reports, and each node is written at
// most twice: when it is made, and when it gets its final parent.  What an update
// writes therefore does not grow with the reports before it.
#include <functional>
#include <vector>

namespace zg {

// A /Pages node as the file holds it.
struct PdfPagesNode {
  int object = 0;
  int parent = 0;         // 0 for the root
  std::vector<int> kids;  // pages, or nodes
  int pageCount = 0;
  bool operator==(const PdfPagesNode&) const = default;
};

class PdfPageTree {
 public:
  explicit PdfPageTree(int rootObject) : root_(rootObject) {}

  // Hangs the pages under a new node with the given object number; newObject
  // hands out numbers for the nodes that pair trees.  Returns every node the
  // update must write, each with its parent: the new ones, the ones that got a new
  // parent, and the root, last.
  std::vector<PdfPagesNode> Add(int node, const std::vector<int>& pages,
                                const std::function<int()>& newObject);

  PdfPagesNode Root() const;

  // The tree of a file an earlier run wrote, for a run that goes on with it: the
  // root's kids as the file holds them, oldest first, for the number of reports
  // and of pages it holds.  Throws std::runtime_error when the kids cannot be
  // the ones this tree makes for that many reports.
  void GoOnWith(std::vector<PdfPagesNode> rootKids, int reports, int pages);

 private:
  struct Subtree {
    PdfPagesNode node;
    int rank;  // the subtree holds 2^rank reports
  };

  int root_;
  std::vector<Subtree> forest_;  // the root's kids, oldest first
  int pageCount_ = 0;
};

}  // namespace zg
