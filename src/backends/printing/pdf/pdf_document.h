#pragma once
// A PDF document that grows by the pages of one report at a time.  Each call
// gives the next section of the file: the first holds the header, the catalog
// and the font; every later one is an incremental update with the new pages,
// the page-tree nodes that changed, the report's outline entry and the one
// before it, the document information with its title, and a cross-reference
// section pointing back to the one before.  The file is a complete PDF after
// each section, and a section's size depends only on its own pages (and,
// slightly, on the log of the number of reports).
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "backends/printing/paper/paper_size.h"
#include "backends/printing/pdf/pdf_file_section.h"
#include "backends/printing/pdf/pdf_outline.h"
#include "backends/printing/pdf/pdf_page_grid.h"
#include "backends/printing/pdf/pdf_page_tree.h"
#include "backends/printing/pdf/pdf_report_titles.h"
#include "backends/printing/pdf/pdf_written_file.h"
#include "devices/printer.h"

namespace zg {

class PdfDocument {
 public:
  // The objects every file has, written once in its first section.
  enum FixedObject : int {
    CATALOG = 1,
    PAGES_ROOT,
    INFO,
    OUTLINES,
    FONT,
    FONT_DESCRIPTOR,
    RESOURCES,
    FIRST_FREE_OBJECT,
  };
  // Pages on the given paper; the creation date as "D:YYYYMMDDHHmmSSZ".
  PdfDocument(PaperSize paper, std::string creationDate);

  // The next section, the pages of one report (at least one, each its content
  // stream as the typesetter wrote it and FlateCompressed made it) with its heading,
  // added to the end of bytes, to be appended to the file at fileLength, the sum
  // of the sizes of the sections before.  The document counts it as written;
  // keep a copy of the document to take back a section that did not reach the file.
  void AddPages(std::span<const std::string_view> pages, const ReportHeading& heading,
                long fileLength, std::string& bytes);

  // The document of a file an earlier run wrote, to go on with it: the next
  // section goes after the file's last whole update, as if this run had written
  // all of it.  The pages go on the given paper.  Throws std::runtime_error that
  // says why, when the file is not one this writer wrote.
  static PdfDocument GoingOnWith(PaperSize paper, const PdfWrittenFile& file);

  // The reports in the document so far.
  int Reports() const { return sections_; }

 private:
  static constexpr std::string_view CREATOR = "Zenithgram";

  static std::string CatalogDictionary();
  static void AddFixedObjects(PdfFileSection& section);
  void ReadPageTree(const PdfWrittenFile& file, int pages);
  void ReadOutlineAndTitle(const PdfWrittenFile& file, std::string_view title);
  int NewObject() { return nextObject_++; }
  std::string_view TrailerEntries();

  void AddInfoDictionary(PdfFileSection& section) const;
  void AddPageDictionary(PdfFileSection& section, int page, int parent, int content) const;

  PdfPageGrid grid_;
  std::string mediaBox_;  // "[0 0 W H]", the same for every page
  std::string creationDate_;
  std::string fileId_;
  int nextObject_;
  PdfPageTree pageTree_;
  PdfOutline outline_;
  PdfDocumentTitle title_;
  long lastXref_ = -1;
  int sections_ = 0;
  std::vector<int> pageObjects_;  // of the report being added, their room kept
  std::string trailer_;           // the trailer's entries, their room kept
};

}  // namespace zg
