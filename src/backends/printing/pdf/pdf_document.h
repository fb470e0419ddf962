#pragma once
// A PDF document that grows by the pages of one report at a time.  Each call
// gives the next section of the file: the first holds the header, the catalog,
// the document information and the font; every later one is an incremental
// update with the new pages, the page-tree nodes that changed and a
// cross-reference section pointing back to the one before.  The file is a
// complete PDF after each section, and a section's size depends only on its own
// pages (and, slightly, on the log of the number of reports).
#include <string>
#include <vector>

#include "backends/printing/paper_form.h"
#include "backends/printing/pdf/pdf_file_section.h"
#include "backends/printing/pdf/pdf_page_tree.h"

namespace zg {

class PdfDocument {
 public:
  // The title in code page 437; the creation date as "D:YYYYMMDDHHmmSSZ".
  PdfDocument(std::string title, std::string creationDate);

  // The next section, with at least one page, to be appended to the file at
  // fileLength, the sum of the sizes of the sections before.  The document counts
  // it as written; keep a copy of the document to take back a section that did
  // not reach the file.
  std::string AddPages(const std::vector<PrintedPage>& pages, long fileLength);

 private:
  int NewObject() { return nextObject_++; }
  void AddFixedObjects(PdfFileSection& section) const;
  std::string TrailerEntries() const;

  std::string title_;
  std::string creationDate_;
  std::string fileId_;
  int nextObject_;
  PdfPageTree pageTree_;
  long lastXref_ = -1;
  int sections_ = 0;
};

}  // namespace zg
