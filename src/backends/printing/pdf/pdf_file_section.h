#pragma once
// One section of a PDF file: the objects it adds or replaces, then its
// cross-reference section and trailer.  The first section of a file starts with
// the header; each later one is an incremental update that points back to the
// cross-reference section before it, so the file is a complete PDF after each.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zg {

class PdfFileSection {
 public:
  // The section starts at this offset of the file; 0 makes it the file's first.
  explicit PdfFileSection(long startOffset);

  // Adds "N 0 obj ... endobj" with the object's text.
  void AddObject(int object, std::string_view body);
  // Adds a stream object of data compressed with FlateCompressed, with the
  // dictionary's entries.
  void AddFlateStream(int object, std::string_view compressed);

  // Ends the section with its cross-reference section and its trailer, whose
  // entries (such as "/Root 1 0 R") are given; previousXref is the offset of the
  // last section's cross-reference section, or -1 for the first.  Returns the
  // section's bytes.
  std::string Finish(int objectCount, std::string_view trailerEntries, long previousXref);

  // Where this section's cross-reference section starts, once finished.
  long XrefOffset() const { return xrefOffset_; }

 private:
  std::string CrossReferences() const;

  long startOffset_;
  std::string bytes_;
  std::vector<std::pair<int, long>> offsets_;  // object number, file offset
  long xrefOffset_ = -1;
};

}  // namespace zg
