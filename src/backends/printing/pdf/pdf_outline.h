#pragma once
// The outline (the bookmarks a reader lists beside the pages) of a PDF that grows
// one report at a time: one entry per report, in print order, each pointing at
// the top of the report's first page.  The entries are a linked list, so an
// update writes only the new entry, the one before it (which gains its /Next)
// and the outline's root: what it writes does not grow with the reports before.
#include <optional>
#include <string>
#include <string_view>

#include "backends/printing/pdf/pdf_file_section.h"

namespace zg {

class PdfOutline {
 public:
  explicit PdfOutline(int rootObject) : root_(rootObject) {}

  // Adds the entry with the given object number and title (code page 437) for
  // the report whose first page is pageObject, whose top is pageTop points above
  // its bottom; the objects that change go into the section.
  void Add(PdfFileSection& section, int entryObject, std::string_view title, int pageObject,
           double pageTop);

  // An entry as the file holds it.
  struct Entry {
    int object;
    int previous;       // 0 for the first entry
    std::string title;  // as a PDF text string
    std::string destination;
  };
  // The outline of a file an earlier run wrote, for a run that goes on with it:
  // its first entry, the number of entries and the last one.
  void GoOnWith(int firstEntry, int count, Entry last);

 private:
  void AddEntry(PdfFileSection& section, const Entry& entry, int next) const;
  void AddRoot(PdfFileSection& section) const;

  int root_;
  int first_ = 0;
  int count_ = 0;
  std::optional<Entry> last_;
};

}  // namespace zg
