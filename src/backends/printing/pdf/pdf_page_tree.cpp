/*
 * Keeps page subtrees whose ranks fall from oldest to newest, and tells which nodes an update must
 * write. Add appends a subtree of rank 0 and merges equal neighbours at the end, collecting the
 * changes through Mark. Root is built from the forest on demand, and GoOnWith works out the ranks
 * from the report count.
 */
#include "backends/printing/pdf/pdf_page_tree.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace zg {
namespace {

// Keeps one entry per node, the latest.
void Mark(std::vector<PdfPagesNode>& changed, const PdfPagesNode& node) {
  // A node paired in the same update that made it is marked twice; the copy with the new parent
  // replaces the first, so its object is listed once.
  auto same = std::find_if(changed.begin(), changed.end(),
                           [&](const PdfPagesNode& other) { return other.object == node.object; });
  if (same == changed.end()) {
    changed.push_back(node);
  } else {
    *same = node;
  }
}

}  // namespace

std::vector<PdfPagesNode> PdfPageTree::Add(int node, const std::vector<int>& pages,
                                           const std::function<int()>& newObject) {
  std::vector<PdfPagesNode> changed;
  forest_.push_back({{node, root_, pages, static_cast<int>(pages.size())}, 0});
  Mark(changed, forest_.back().node);
  // A fourth report meets ranks 1 and 0: the two 0s make a 1, the two 1s make a 2, and one subtree
  // is left.
  while (forest_.size() >= 2 && forest_.back().rank == forest_[forest_.size() - 2].rank) {
    Subtree newer = std::move(forest_.back());
    forest_.pop_back();
    Subtree older = std::move(forest_.back());
    forest_.pop_back();
    PdfPagesNode pair{newObject(),
                      root_,
                      {older.node.object, newer.node.object},
                      older.node.pageCount + newer.node.pageCount};
    older.node.parent = newer.node.parent = pair.object;
    Mark(changed, older.node);
    Mark(changed, newer.node);
    forest_.push_back({std::move(pair), older.rank + 1});
    Mark(changed, forest_.back().node);
  }
  pageCount_ += static_cast<int>(pages.size());
  changed.push_back(Root());
  return changed;
}

PdfPagesNode PdfPageTree::Root() const {
  PdfPagesNode root{root_, 0, {}, pageCount_};
  for (const Subtree& subtree : forest_) root.kids.push_back(subtree.node.object);
  return root;
}

// The root's kids hold 2^rank reports each, larger ones first: the set bits of
// the number of reports, as in a binary counter.
void PdfPageTree::GoOnWith(std::vector<PdfPagesNode> rootKids, int reports, int pages) {
  const auto count = static_cast<unsigned>(reports);
  // Equal counts also mean a set bit for each kid, so the search below ends before rank turns
  // negative.
  if (reports < 1 || std::popcount(count) != static_cast<int>(rootKids.size())) {
    throw std::runtime_error("its page tree does not hold its reports");
  }
  forest_.clear();
  // One above the highest set bit, because the loop steps down before it tests: 6 reports (binary
  // 110) start at 3 and give ranks 2 and 1.
  int rank = static_cast<int>(std::bit_width(count));
  for (PdfPagesNode& kid : rootKids) {
    do --rank;
    while ((count & (1U << rank)) == 0);
    forest_.push_back({std::move(kid), rank});
  }
  pageCount_ = pages;
}

}  // namespace zg
