/*
 * Appends bookmarks to a growing PDF as a doubly linked list under one root object. Add writes the
 * previous entry again with its /Next, then the new entry, then the root, all into the caller's
 * section. last_ keeps the newest entry's whole text, since the next Add has to write that object
 * once more.
 */
#include "backends/printing/pdf/pdf_outline.h"

#include "backends/printing/pdf/pdf_syntax.h"

namespace zg {

void PdfOutline::Add(PdfFileSection& section, int entryObject, std::string_view title,
                     int pageObject, double pageTop) {
  // The left edge and the top of the page, at the zoom the reader has.
  Entry entry{entryObject, last_ ? last_->object : 0, PdfTextString(title), "["};
  AppendPdfReference(entry.destination, pageObject);
  entry.destination += " /XYZ 0 ";
  entry.destination += PdfNumber(pageTop);
  entry.destination += " null]";
  // Needs last_ to be still the older entry: with entries 10 and 14, object 10 is written again
  // with /Next 14, and 14 gets /Prev 10.
  if (last_) AddEntry(section, *last_, entryObject);
  AddEntry(section, entry, 0);
  if (first_ == 0) first_ = entryObject;
  ++count_;
  last_ = std::move(entry);
  // AddRoot reads last_ without a check, so it runs after the assignment.
  AddRoot(section);
}

void PdfOutline::GoOnWith(int firstEntry, int count, Entry last) {
  first_ = firstEntry;
  count_ = count;
  last_ = std::move(last);
}

void PdfOutline::AddEntry(PdfFileSection& section, const Entry& entry, int next) const {
  std::string& text = section.StartObject(entry.object);
  text += "<< /Title ";
  text += entry.title;
  text += " /Parent ";
  AppendPdfReference(text, root_);
  if (entry.previous != 0) {
    text += " /Prev ";
    AppendPdfReference(text, entry.previous);
  }
  if (next != 0) {
    text += " /Next ";
    AppendPdfReference(text, next);
  }
  text += " /Dest ";
  text += entry.destination;
  text += " >>";
  section.EndObject();
}

void PdfOutline::AddRoot(PdfFileSection& section) const {
  std::string& text = section.StartObject(root_);
  text += "<< /Type /Outlines /First ";
  AppendPdfReference(text, first_);
  text += " /Last ";
  AppendPdfReference(text, last_->object);
  text += " /Count ";
  AppendPdfInteger(text, count_);
  text += " >>";
  section.EndObject();
}

}  // namespace zg
