/*
 * Builds one report's section of the PDF in a single pass: object numbers come from a counter,
 * each dictionary is written straight into the caller's bytes, and a cross-reference table and
 * trailer close the section. AddPages drives the work, while the page tree, outline and title keep
 * their own state from one report to the next. The count of sections decides whether the fixed
 * objects go in and varies the identifier, and the last cross-reference offset links a section to
 * the one before, so sections must be added in file order.
 */
#include "backends/printing/pdf/pdf_document.h"

#include <charconv>
#include <cstdint>

#include "backends/printing/pdf/pdf_courier_font.h"
#include "backends/printing/pdf/pdf_syntax.h"

namespace zg {
namespace {

constexpr std::uint64_t FNV_OFFSET_BASIS = 14695981039346656037ULL;
constexpr std::uint64_t FNV_PRIME = 1099511628211ULL;
// Gives the second half of an identifier another starting state, so that the same text yields two
// different halves.
constexpr std::uint64_t SECOND_HALF_SEED = 0x9E3779B97F4A7C15ULL;

// Takes the hash so far, so that texts can be chained; an empty text returns it unchanged. Bytes
// are read unsigned, as a negative char would also flip the upper bits.
std::uint64_t Fnv1a(std::string_view text, std::uint64_t hash) {
  for (unsigned char byte : text) hash = (hash ^ byte) * FNV_PRIME;
  return hash;
}

constexpr std::string_view HEX_DIGITS = "0123456789abcdef";
constexpr int HEX_DIGIT_BITS = 4;
constexpr std::size_t HASH_DIGITS = 16;

// A hash's sixteen hexadecimal digits added to the end of a text.
void AppendHex(std::string& text, std::uint64_t hash) {
  char digits[HASH_DIGITS];
  // Filled from the last digit back, lowest four bits first, so leading zeros stay: 0x1f gives
  // fourteen zeros, then "1f".
  for (std::size_t at = HASH_DIGITS; at-- > 0; hash >>= HEX_DIGIT_BITS) {
    digits[at] = HEX_DIGITS[hash & 0xF];
  }
  text.append(digits, HASH_DIGITS);
}

// Sixteen bytes in hexadecimal, derived from the text and the number after it
// (the digits of a whole number, none for a negative one): a file identifier,
// added to the end of a text.
void AppendIdentifier(std::string& text, std::string_view from, long number) {
  char digits[24];
  const std::string_view after =
      number < 0
          ? std::string_view()
          : std::string_view(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
  AppendHex(text, Fnv1a(after, Fnv1a(from, FNV_OFFSET_BASIS)));
  AppendHex(text, Fnv1a(after, Fnv1a(from, FNV_OFFSET_BASIS ^ SECOND_HALF_SEED)));
}

void AppendReferences(std::string& text, const std::vector<int>& objects) {
  text += '[';
  for (std::size_t at = 0; at < objects.size(); ++at) {
    if (at > 0) text += ' ';
    AppendPdfReference(text, objects[at]);
  }
  text += ']';
}

void AddPagesDictionary(PdfFileSection& section, const PdfPagesNode& node) {
  std::string& text = section.StartObject(node.object);
  text += "<< /Type /Pages";
  // The root has no parent and carries 0 here, a number no real object has.
  if (node.parent != 0) {
    text += " /Parent ";
    AppendPdfReference(text, node.parent);
  }
  text += " /Kids ";
  AppendReferences(text, node.kids);
  text += " /Count ";
  AppendPdfInteger(text, node.pageCount);
  text += " >>";
  section.EndObject();
}

}  // namespace

// A reader opens the file with the outline shown, so that a report is found at
// once.
std::string PdfDocument::CatalogDictionary() {
  // GoingOnWith compares a file's catalog with this text exactly, so after a change here PDFs
  // already written could not be gone on with.
  return "<< /Type /Catalog /Pages " + PdfReference(PAGES_ROOT) + " /Outlines " +
         PdfReference(OUTLINES) + " /PageMode /UseOutlines >>";
}

// The objects of the first section.
void PdfDocument::AddFixedObjects(PdfFileSection& section) {
  section.AddObject(CATALOG, CatalogDictionary());
  section.AddObject(FONT, CourierFontDictionary(FONT_DESCRIPTOR));
  section.AddObject(FONT_DESCRIPTOR, CourierFontDescriptor());
  section.AddObject(RESOURCES, "<< /Font << /" + std::string(PDF_FONT_RESOURCE) + " " +
                                   PdfReference(FONT) + " >> /ProcSet [/PDF /Text] >>");
}

// The media box is made from grid_, which must stay declared before it. Numbers 1 to 7 belong to
// the fixed objects, so the first one handed out is 8.
PdfDocument::PdfDocument(PaperSize paper, std::string creationDate)
    : grid_(GridOnSheet(SheetOf(paper))),
      mediaBox_("[0 0 " + PdfNumber(grid_.sheet.width) + " " + PdfNumber(grid_.sheet.height) + "]"),
      creationDate_(std::move(creationDate)),
      nextObject_(FIRST_FREE_OBJECT),
      pageTree_(PAGES_ROOT),
      outline_(OUTLINES) {}

void PdfDocument::AddInfoDictionary(PdfFileSection& section) const {
  std::string& text = section.StartObject(INFO);
  text += "<< /Title ";
  text += PdfTextString(title_.Text());
  text += " /Creator (";
  text += CREATOR;
  text += ") /Producer (";
  text += CREATOR;
  text += ") /CreationDate (";
  // Put in unescaped, and read back the same way by LiteralText, so the date must hold no
  // parenthesis or backslash.
  text += creationDate_;
  text += ") >>";
  section.EndObject();
}

void PdfDocument::AddPageDictionary(PdfFileSection& section, int page, int parent,
                                    int content) const {
  std::string& text = section.StartObject(page);
  text += "<< /Type /Page /Parent ";
  AppendPdfReference(text, parent);
  text += " /MediaBox ";
  text += mediaBox_;
  text += " /Resources ";
  AppendPdfReference(text, RESOURCES);
  text += " /Contents ";
  AppendPdfReference(text, content);
  text += " >>";
  section.EndObject();
}

// The first half of the identifier names the file for good, the second this
// version of it; written into room kept for the next section.
std::string_view PdfDocument::TrailerEntries() {
  trailer_.assign("/Root ");
  AppendPdfReference(trailer_, CATALOG);
  trailer_ += " /Info ";
  AppendPdfReference(trailer_, INFO);
  trailer_ += " /ID [<";
  trailer_ += fileId_;
  trailer_ += "> <";
  // The count does not yet include this section: the first is hashed with 0, the second with 1.
  AppendIdentifier(trailer_, fileId_, sections_);
  trailer_ += ">]";
  return trailer_;
}

void PdfDocument::AddPages(std::span<const std::string_view> pages, const ReportHeading& heading,
                           long fileLength, std::string& bytes) {
  PdfFileSection section(bytes, fileLength);
  const std::string entryTitle = OutlineEntryTitle(heading);
  if (sections_ == 0) {
    fileId_.clear();
    AppendIdentifier(fileId_, entryTitle + creationDate_, -1);
    AddFixedObjects(section);
  }
  // The node is numbered before it is written, because its pages name it as their parent. In a
  // first report of two pages the node is 8, the pages 9 and 11, their contents 10 and 12.
  const int node = NewObject();
  pageObjects_.clear();
  for (const std::string_view page : pages) {
    const int pageObject = NewObject();
    const int content = NewObject();
    section.AddFlateStream(content, page);
    AddPageDictionary(section, pageObject, node, content);
    pageObjects_.push_back(pageObject);
  }
  for (const PdfPagesNode& changed :
       pageTree_.Add(node, pageObjects_, [this] { return NewObject(); }))
    AddPagesDictionary(section, changed);
  outline_.Add(section, NewObject(), entryTitle, pageObjects_.front(), grid_.sheet.height);
  title_.Add(heading);
  AddInfoDictionary(section);
  // Must follow the last NewObject, since nextObject_ becomes /Size, one above the highest number
  // used. lastXref_ is still the previous section's offset, or -1 in a first section, which then
  // gets no /Prev.
  section.Finish(nextObject_, TrailerEntries(), lastXref_);
  lastXref_ = section.XrefOffset();
  ++sections_;
}

}  // namespace zg
