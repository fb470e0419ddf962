#pragma once
// A PDF file as this writer writes it, read back for a run that goes on with it:
// where its last whole update ends (a run that was killed may have left part of
// one after it), the trailer of that update, and the text of any object.  Only
// the writer's own form is understood: a file in any other form is refused.
#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zg {

class PdfWrittenFile {
 public:
  using Entries = std::map<std::string, std::string, std::less<>>;

  // Reads the cross-reference sections of the file open at fd, from the last
  // whole update back to the first.  Throws std::runtime_error that says why the
  // file is not one this writer wrote, or cannot be read.
  explicit PdfWrittenFile(int fd);

  // The length of the file up to the end of its last whole update; the bytes
  // after it, if any, are an update cut short.
  off_t End() const { return end_; }
  off_t Size() const { return size_; }
  // The number of updates, the first section of the file counted.
  int Sections() const { return sections_; }
  // Where the last update's cross-reference section starts.
  long LastXref() const { return lastXref_; }
  // The last update's trailer entries, as PdfDictionaryEntries gives them.
  const Entries& Trailer() const { return trailer_; }

  // The object's body ("<< ... >>") as the latest update holds it; throws
  // std::runtime_error when it is not there in the writer's form.
  std::string ObjectText(int object) const;

 private:
  struct Section {
    std::map<int, long> offsets;  // of the objects it writes
    Entries trailer;
    off_t end = 0;  // just past its "%%EOF" line
    long xref = 0;  // where it starts
  };

  std::string Read(off_t offset, size_t length) const;
  Section ReadSection(long xref) const;
  std::optional<off_t> EndOfUpdateBefore(off_t limit) const;
  std::optional<Section> WholeUpdateEndingAt(off_t end) const;

  int fd_;
  off_t size_ = 0;
  off_t end_ = 0;
  long lastXref_ = 0;
  int sections_ = 0;
  Entries trailer_;
  std::map<int, long> offsets_;  // each object's latest offset
};

}  // namespace zg
