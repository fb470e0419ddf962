#include "backends/printing/pdf/pdf_document.h"

#include <cstdint>
#include <cstdio>

#include "backends/printing/pdf/pdf_courier_font.h"
#include "backends/printing/pdf/pdf_syntax.h"

namespace zg {
namespace {

constexpr std::uint64_t FNV_OFFSET_BASIS = 14695981039346656037ULL;
constexpr std::uint64_t FNV_PRIME = 1099511628211ULL;
constexpr std::uint64_t SECOND_HALF_SEED = 0x9E3779B97F4A7C15ULL;

std::uint64_t Fnv1a(std::string_view text, std::uint64_t hash) {
  for (unsigned char byte : text) hash = (hash ^ byte) * FNV_PRIME;
  return hash;
}

// Sixteen bytes in hexadecimal, derived from the text: a file identifier.
std::string Identifier(std::string_view text) {
  char hex[33];
  std::snprintf(hex, sizeof hex, "%016llx%016llx",
                static_cast<unsigned long long>(Fnv1a(text, FNV_OFFSET_BASIS)),
                static_cast<unsigned long long>(Fnv1a(text, FNV_OFFSET_BASIS ^ SECOND_HALF_SEED)));
  return hex;
}

std::string References(const std::vector<int>& objects) {
  std::string list;
  for (int object : objects) list += (list.empty() ? "" : " ") + PdfReference(object);
  return "[" + list + "]";
}

std::string PagesDictionary(const PdfPagesNode& node) {
  std::string parent = node.parent != 0 ? " /Parent " + PdfReference(node.parent) : "";
  return "<< /Type /Pages" + parent + " /Kids " + References(node.kids) + " /Count " +
         std::to_string(node.pageCount) + " >>";
}

std::string PageDictionary(int parent, int content, SheetSize sheet) {
  return "<< /Type /Page /Parent " + PdfReference(parent) + " /MediaBox [0 0 " +
         PdfNumber(sheet.width) + " " + PdfNumber(sheet.height) + "] /Resources " +
         PdfReference(PdfDocument::RESOURCES) + " /Contents " + PdfReference(content) + " >>";
}

}  // namespace

// A reader opens the file with the outline shown, so that a report is found at
// once.
std::string PdfDocument::CatalogDictionary() {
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

PdfDocument::PdfDocument(PaperSize paper, std::string creationDate)
    : grid_(GridOnSheet(SheetOf(paper))),
      creationDate_(std::move(creationDate)),
      nextObject_(FIRST_FREE_OBJECT),
      pageTree_(PAGES_ROOT),
      outline_(OUTLINES) {}

std::string PdfDocument::InfoDictionary() const {
  const std::string creator(CREATOR);
  return "<< /Title " + PdfTextString(title_.Text()) + " /Creator (" + creator + ") /Producer (" +
         creator + ") /CreationDate (" + creationDate_ + ") >>";
}

// The first half of the identifier names the file for good, the second this
// version of it.
std::string PdfDocument::TrailerEntries() const {
  return "/Root " + PdfReference(CATALOG) + " /Info " + PdfReference(INFO) + " /ID [<" + fileId_ +
         "> <" + Identifier(fileId_ + std::to_string(sections_)) + ">]";
}

std::string PdfDocument::AddPages(std::span<const std::string> pages, const ReportHeading& heading,
                                  long fileLength) {
  PdfFileSection section(fileLength);
  const std::string entryTitle = OutlineEntryTitle(heading);
  if (sections_ == 0) {
    fileId_ = Identifier(entryTitle + creationDate_);
    AddFixedObjects(section);
  }
  const int node = NewObject();
  std::vector<int> pageObjects;
  for (const std::string& page : pages) {
    const int pageObject = NewObject();
    const int content = NewObject();
    section.AddFlateStream(content, page);
    section.AddObject(pageObject, PageDictionary(node, content, grid_.sheet));
    pageObjects.push_back(pageObject);
  }
  for (const PdfPagesNode& changed :
       pageTree_.Add(node, pageObjects, [this] { return NewObject(); }))
    section.AddObject(changed.object, PagesDictionary(changed));
  outline_.Add(section, NewObject(), entryTitle, pageObjects.front(), grid_.sheet.height);
  title_.Add(heading);
  section.AddObject(INFO, InfoDictionary());
  std::string bytes = section.Finish(nextObject_, TrailerEntries(), lastXref_);
  lastXref_ = section.XrefOffset();
  ++sections_;
  return bytes;
}

}  // namespace zg
