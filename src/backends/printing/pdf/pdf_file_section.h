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
  // The section is added to the end of bytes (which may hold sections before it)
  // and starts at this offset of the file; 0 makes it the file's first.
  PdfFileSection(std::string& bytes, long startOffset);

  // Adds "N 0 obj ... endobj" with the object's text.
  void AddObject(int object, std::string_view body);
  // Starts "N 0 obj" and gives the text to add the object's body to; EndObject
  // ends it.  A dictionary is written in place this way, not made apart first.
  std::string& StartObject(int object);
  void EndObject();
  // Adds a stream object of data compressed with FlateCompressed, with the
  // dictionary's entries.
  void AddFlateStream(int object, std::string_view compressed);

  // Ends the section with its cross-reference section and its trailer, whose
  // entries (such as "/Root 1 0 R") are given; previousXref is the offset of the
  // last section's cross-reference section, or -1 for the first.
  void Finish(int objectCount, std::string_view trailerEntries, long previousXref);

  // Where this section's cross-reference section starts, once finished.
  long XrefOffset() const { return xrefOffset_; }

 private:
  long Offset() const { return startOffset_ + static_cast<long>(bytes_.size() - base_); }
  void AddCrossReferences();

  std::string& bytes_;
  std::size_t base_;  // where the section starts in bytes_
  long startOffset_;
  std::vector<std::pair<int, long>> offsets_;  // object number, file offset
  long xrefOffset_ = -1;
};

}  // namespace zg
