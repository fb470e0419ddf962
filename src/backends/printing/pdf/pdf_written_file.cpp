/*
 * Reads an incrementally updated PDF through a borrowed descriptor, which it never closes, and
 * does all its work of finding updates in the constructor. That tries the end markers from the
 * back of the file until one closes an update that checks out, then follows the Prev entries to
 * the first section, gathering object offsets on the way. Later calls for an object's text rely on
 * those offsets and read the file again, so the descriptor must stay open. Every read names its
 * own position, so the descriptor's file offset is neither used nor moved.
 */
#include "backends/printing/pdf/pdf_written_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "backends/posix/posix_io.h"
#include "backends/printing/pdf/pdf_file_markers.h"
#include "backends/printing/pdf/pdf_read_back.h"

namespace zg {
namespace {

constexpr std::string_view END_OF_OBJECT = "\nendobj\n";
// Ten digits of offset and the ten bytes of " 00000 n\r\n".
constexpr std::size_t ENTRY_BYTES = 20;
// Reads go in blocks of this size; an object or a section longer than the
// largest read is not one this writer makes.
constexpr std::size_t READ_BLOCK = 1 << 16;
constexpr std::size_t LONGEST_READ = 1 << 24;
// What a section is read with past the entries it has read: the next
// subsection's head, or the trailer, which the writer keeps far shorter.
constexpr std::size_t SECTION_ROOM = 4096;

// Inside WholeUpdateEndingAt the throw only rules out one candidate; elsewhere it reaches the
// caller.
[[noreturn]] void NotOurs(const std::string& what) { throw std::runtime_error(what); }

std::size_t LineEnd(std::string_view text, std::size_t at) {
  const std::size_t end = text.find('\n', at);
  if (end == std::string_view::npos) NotOurs("a cross-reference section is cut short");
  return end;
}

// "first count" of a cross-reference subsection.
std::pair<long, long> SubsectionHead(std::string_view line) {
  // Without a blank the first substr takes the whole line and count stays empty, so the line is
  // refused.
  const std::size_t blank = line.find(' ');
  const std::optional<long> first = PdfWholeNumber(line.substr(0, blank));
  const std::optional<long> count =
      blank == std::string_view::npos ? std::nullopt : PdfWholeNumber(line.substr(blank + 1));
  if (!first || !count) NotOurs("a cross-reference section is not in the writer's form");
  return {*first, *count};
}

}  // namespace

// Returns fewer bytes than asked for only at the end of the file; callers tell a cut from the size
// or from a comparison that fails.
std::string PdfWrittenFile::Read(off_t offset, size_t length) const {
  std::string bytes(length, '\0');
  size_t got = 0;
  while (got < length) {
    const ssize_t n =
        pread(fd_, bytes.data() + got, length - got, offset + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw std::runtime_error("cannot read it: " + ErrorText(errno));
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

// One cross-reference section and its trailer, read from xref on: the offsets
// it lists, its trailer entries, and where its "%%EOF" line ends.
PdfWrittenFile::Section PdfWrittenFile::ReadSection(long xref) const {
  std::string text = Read(xref, SECTION_ROOM);
  if (!std::string_view(text).starts_with(PDF_XREF))
    NotOurs("no cross-reference section where one should start");
  Section section;
  std::size_t at = PDF_XREF.size();
  while (!std::string_view(text).substr(at).starts_with(PDF_TRAILER)) {
    const std::size_t lineEnd = LineEnd(text, at);
    const auto [first, count] = SubsectionHead(std::string_view(text).substr(at, lineEnd - at));
    at = lineEnd + 1;
    // The room past the entries lets the next head or the trailer be seen without another read. A
    // count of 300 needs 6000 bytes of entries and 4096 more after at; the text is read again from
    // xref, so at stays valid.
    const std::size_t needed = at + static_cast<std::size_t>(count) * ENTRY_BYTES + SECTION_ROOM;
    if (needed > LONGEST_READ)
      NotOurs("a cross-reference section is longer than the writer writes");
    if (text.size() < needed) text = Read(xref, needed);
    for (long object = first; object < first + count; ++object, at += ENTRY_BYTES) {
      const std::string_view entry = std::string_view(text).substr(at, ENTRY_BYTES);
      if (entry.size() < ENTRY_BYTES) NotOurs("a cross-reference section is cut short");
      // Object 0 heads the free list and has no place in the file, so it gets no offset.
      if (entry.substr(10) == " 65535 f\r\n" && object == 0) continue;
      const std::optional<long> offset = PdfWholeNumber(entry.substr(0, 10));
      // Objects come before the section that lists them, so an offset at or past xref is refused.
      if (!offset || entry.substr(10) != " 00000 n\r\n" || *offset >= xref) {
        NotOurs("a cross-reference entry is not in the writer's form");
      }
      section.offsets.emplace(static_cast<int>(object), *offset);
    }
  }
  at += PDF_TRAILER.size();
  const std::size_t startXref = text.find(PDF_START_XREF, at);
  if (startXref == std::string::npos) NotOurs("a trailer is cut short");
  std::optional<std::map<std::string, std::string, std::less<>>> trailer =
      PdfDictionaryEntries(std::string_view(text).substr(at, startXref - at));
  // The number after the trailer must be this section's own position, which ties the ending to the
  // section just read.
  const std::string ending =
      std::string(PDF_START_XREF) + std::to_string(xref) + "\n" + std::string(PDF_END_OF_UPDATE);
  if (!trailer || text.compare(startXref, ending.size(), ending) != 0) {
    NotOurs("a trailer is not in the writer's form");
  }
  section.trailer = std::move(*trailer);
  section.end = xref + static_cast<off_t>(startXref + ending.size());
  return section;
}

// The end of the last "%%EOF" line at or before limit, read backwards a block at
// a time.
std::optional<off_t> PdfWrittenFile::EndOfUpdateBefore(off_t limit) const {
  while (limit > 0) {
    const off_t start = std::max<off_t>(0, limit - static_cast<off_t>(READ_BLOCK));
    const std::string block = Read(start, static_cast<size_t>(limit - start));
    const std::size_t found = block.rfind(PDF_END_OF_UPDATE);
    if (found != std::string::npos)
      return start + static_cast<off_t>(found + PDF_END_OF_UPDATE.size());
    if (start == 0) break;
    // The next block overlaps this one by one byte less than the marker, so a marker split across
    // the two is found whole.
    limit = start + static_cast<off_t>(PDF_END_OF_UPDATE.size()) - 1;
  }
  return std::nullopt;
}

// An update that ends here is whole when its section reads in full, ends just
// here, and every object it lists starts where it says.
std::optional<PdfWrittenFile::Section> PdfWrittenFile::WholeUpdateEndingAt(off_t end) const {
  constexpr off_t TAIL = 40;  // "startxref", the offset and "%%EOF", with room
  const off_t from = std::max<off_t>(0, end - TAIL);
  const std::string tail = Read(from, static_cast<size_t>(end - from));
  const std::size_t startXref = tail.rfind(PDF_START_XREF);
  if (startXref == std::string::npos) return std::nullopt;
  const std::size_t digits = startXref + PDF_START_XREF.size();
  const std::optional<long> xref = PdfWholeNumber(
      std::string_view(tail).substr(digits, tail.size() - PDF_END_OF_UPDATE.size() - 1 - digits));
  if (!xref || *xref >= end) return std::nullopt;
  try {
    Section section = ReadSection(*xref);
    // The section found through the number may end at another marker than the one being tried.
    if (section.end != end) return std::nullopt;
    for (const auto& [object, offset] : section.offsets) {
      const std::string head = std::to_string(object) + " 0 obj\n";
      if (Read(offset, head.size()) != head) return std::nullopt;
    }
    // ReadSection leaves xref at 0; its callers fill it in.
    section.xref = *xref;
    return section;
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

PdfWrittenFile::PdfWrittenFile(int fd) : fd_(fd) {
  struct stat status {};
  if (fstat(fd_, &status) != 0) throw std::runtime_error("cannot read it: " + ErrorText(errno));
  size_ = status.st_size;
  if (Read(0, PDF_HEADER.size()) != PDF_HEADER)
    NotOurs("it does not start as the PDFs zenithgram writes");
  std::optional<Section> last;
  // Searching from one byte before the marker's end keeps the same marker from being found again.
  // The step runs before last is tested, so end has already moved on when the loop stops; that is
  // why end_ is set in the body.
  for (std::optional<off_t> end = EndOfUpdateBefore(size_); end && !last;
       end = EndOfUpdateBefore(*end - 1)) {
    last = WholeUpdateEndingAt(*end);
    if (last) end_ = *end;
  }
  if (!last) NotOurs("it holds no whole update");
  trailer_ = last->trailer;
  lastXref_ = last->xref;
  for (std::optional<Section> section = std::move(last); section;) {
    ++sections_;
    // Sections come newest first and merge keeps keys already there: with object 5 at 9000 in the
    // newest and at 300 in an older one, 9000 stays.
    offsets_.merge(section->offsets);  // the newer offset of an object stays
    const auto prev = section->trailer.find("Prev");
    if (prev == section->trailer.end()) break;
    const std::optional<long> older = PdfWholeNumber(prev->second);
    // Each step must go strictly towards the file's start, so a Prev that points at itself or
    // forward cannot make the walk endless.
    if (!older || *older >= section->xref) NotOurs("an update points at no older one");
    // A failure here refuses the file instead of trying an earlier update, and the older objects'
    // heads are not compared until ObjectText reads them.
    section = ReadSection(*older);
    section->xref = *older;
  }
}

std::string PdfWrittenFile::ObjectText(int object) const {
  const auto found = offsets_.find(object);
  if (found == offsets_.end()) NotOurs("object " + std::to_string(object) + " is missing");
  const std::string head = std::to_string(object) + " 0 obj\n";
  constexpr std::size_t FIRST_OBJECT_READ = 4096;
  // The length doubles from 4096 until the object's end is in view, and each try reads from the
  // object's start again.
  for (std::size_t length = FIRST_OBJECT_READ; length <= LONGEST_READ; length *= 2) {
    const std::string text = Read(found->second, length);
    const std::size_t end = text.find(END_OF_OBJECT);
    if (!std::string_view(text).starts_with(head)) break;
    if (end != std::string::npos) return text.substr(head.size(), end - head.size());
    // A short read has reached the end of the file, so a longer one would bring nothing more.
    if (text.size() < length) break;
  }
  NotOurs("object " + std::to_string(object) + " is not in the writer's form");
}

}  // namespace zg
