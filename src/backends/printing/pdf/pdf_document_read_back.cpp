// The document of a PDF an earlier run wrote, read back from the file so that a
// run goes on with it as if it had written it all: the counts, the page tree's
// top, the outline's ends and the title, each checked against the writer's form.
#include <stdexcept>

#include "backends/printing/pdf/pdf_document.h"
#include "backends/printing/pdf/pdf_read_back.h"
#include "backends/printing/pdf/pdf_syntax.h"

namespace zg {
namespace {

// Two hashes of sixteen digits each, as AppendIdentifier writes them.
constexpr std::size_t IDENTIFIER_DIGITS = 32;

[[noreturn]] void NotOurs(const std::string& what) { throw std::runtime_error(what); }

// Throws when the object's text does not parse as a dictionary, so callers need not test for one.
PdfWrittenFile::Entries Dictionary(const PdfWrittenFile& file, int object) {
  std::optional<PdfWrittenFile::Entries> entries = PdfDictionaryEntries(file.ObjectText(object));
  if (!entries) NotOurs("object " + std::to_string(object) + " is not in the writer's form");
  return std::move(*entries);
}

// The entry's text, checked as a value of the given form.
template <typename Value>
Value Entry(const PdfWrittenFile::Entries& entries, std::string_view key,
            std::optional<Value> (*form)(std::string_view)) {
  // A missing key and a malformed value end in the same error. The form passed in also sets the
  // type returned: PdfReferencedObject gives an object number, LiteralText a string.
  const auto found = entries.find(key);
  std::optional<Value> value = found == entries.end() ? std::nullopt : form(found->second);
  if (!value) NotOurs("its /" + std::string(key) + " is not in the writer's form");
  return std::move(*value);
}

// Accepts any value as it stands, so that with this form Entry fails only on a missing key.
std::optional<std::string> Text(std::string_view text) { return std::string(text); }

std::optional<std::string> LiteralText(std::string_view text) {
  // The size is tested first because front() and back() need a character. Nothing is unescaped, as
  // the writer escapes nothing in these values: "(Zenithgram)" gives Zenithgram.
  if (text.size() < 2 || text.front() != '(' || text.back() != ')') return std::nullopt;
  return std::string(text.substr(1, text.size() - 2));
}

// "[<first half> <second half>]": the first names the file for good.
std::optional<std::string> FirstIdentifier(std::string_view text) {
  // The seven characters besides the digits are "[<", "> <" and ">]", which makes 71 in all; the
  // first half starts after the opening two.
  if (text.size() != 2 * IDENTIFIER_DIGITS + 7 || !text.starts_with("[<")) return std::nullopt;
  return std::string(text.substr(2, IDENTIFIER_DIGITS));
}

// Arguments are evaluated before the check, so an Entry inside one may throw its own message
// first.
void Expect(bool holds, const std::string& what) {
  if (!holds) NotOurs(what);
}

}  // namespace

// Cheap identity checks come first, then the counters, then the structures. Each failure throws,
// so no half-read document is returned.
PdfDocument PdfDocument::GoingOnWith(PaperSize paper, const PdfWrittenFile& file) {
  const PdfWrittenFile::Entries& trailer = file.Trailer();
  Expect(Entry(trailer, "Root", PdfReferencedObject) == CATALOG &&
             Entry(trailer, "Info", PdfReferencedObject) == INFO,
         "its trailer names other objects than the writer's");
  Expect(file.ObjectText(CATALOG) == CatalogDictionary(), "its catalog is not the writer's");
  const PdfWrittenFile::Entries info = Dictionary(file, INFO);
  Expect(Entry(info, "Creator", LiteralText) == CREATOR &&
             Entry(info, "Producer", LiteralText) == CREATOR,
         "zenithgram did not make it");
  // The creation date is the file's own, so later updates repeat it, while the page size follows
  // the paper given now.
  PdfDocument document(paper, Entry(info, "CreationDate", LiteralText));
  document.fileId_ = Entry(trailer, "ID", FirstIdentifier);
  // /Size is one above the highest object number, so new objects start there without taking a
  // number already in use.
  document.nextObject_ = static_cast<int>(Entry(trailer, "Size", PdfWholeNumber));
  document.lastXref_ = file.LastXref();
  // Must be set before the two calls below, which check the outline against it and hand it to the
  // page tree.
  document.sections_ = file.Sections();
  document.ReadOutlineAndTitle(file, Entry(info, "Title", PdfTextStringText));
  document.ReadPageTree(
      file, static_cast<int>(Entry(Dictionary(file, PAGES_ROOT), "Count", PdfWholeNumber)));
  return document;
}

// One entry per report, one report per update.
void PdfDocument::ReadOutlineAndTitle(const PdfWrittenFile& file, std::string_view title) {
  const PdfWrittenFile::Entries outline = Dictionary(file, OUTLINES);
  const int count = static_cast<int>(Entry(outline, "Count", PdfWholeNumber));
  Expect(count == sections_, "its outline does not have one entry for each update");
  const int first = Entry(outline, "First", PdfReferencedObject);
  const int lastObject = Entry(outline, "Last", PdfReferencedObject);
  const PdfWrittenFile::Entries last = Dictionary(file, lastObject);
  Expect(!last.contains("Next") && Entry(last, "Parent", PdfReferencedObject) == OUTLINES,
         "its outline does not end where it says");
  // 0 stands for no entry before the last. The check below wants that exactly when the count is 1:
  // with three reports the last entry must have a /Prev.
  const int previous = last.contains("Prev") ? Entry(last, "Prev", PdfReferencedObject) : 0;
  Expect((previous == 0) == (count == 1), "its outline's last entry has no entry before it");
  // The last entry's title and destination are kept as the file spells them, since the next report
  // writes that entry again.
  outline_.GoOnWith(first, count,
                    {lastObject, previous, Entry(last, "Title", Text), Entry(last, "Dest", Text)});
  title_.GoOnWith(title, Entry(Dictionary(file, first), "Title", PdfTextStringText), count);
}

// Reads only the root and its direct kids, not the pages below them. Each kid must name the root
// as its parent, and their order is kept.
void PdfDocument::ReadPageTree(const PdfWrittenFile& file, int pages) {
  const std::vector<int> kids = Entry(Dictionary(file, PAGES_ROOT), "Kids", PdfReferencedObjects);
  std::vector<PdfPagesNode> nodes;
  int counted = 0;
  for (int kid : kids) {
    const PdfWrittenFile::Entries node = Dictionary(file, kid);
    Expect(Entry(node, "Parent", PdfReferencedObject) == PAGES_ROOT,
           "its page tree is not the writer's");
    nodes.push_back({kid, PAGES_ROOT, Entry(node, "Kids", PdfReferencedObjects),
                     static_cast<int>(Entry(node, "Count", PdfWholeNumber))});
    counted += nodes.back().pageCount;
  }
  // The kids' counts must add up to the root's: 5 and 3 pages need a root /Count of 8.
  Expect(counted == pages, "its page tree does not count its pages");
  pageTree_.GoOnWith(std::move(nodes), sections_, pages);
}

}  // namespace zg
