#include "backends/printing/pdf/pdf_outline.h"

#include "backends/printing/pdf/pdf_syntax.h"

namespace zg {

void PdfOutline::Add(PdfFileSection& section, int entryObject, std::string_view title,
                     int pageObject, double pageTop) {
  // The left edge and the top of the page, at the zoom the reader has.
  Entry entry{entryObject, last_ ? last_->object : 0, PdfTextString(title),
              "[" + PdfReference(pageObject) + " /XYZ 0 " + PdfNumber(pageTop) + " null]"};
  if (last_) section.AddObject(last_->object, EntryDictionary(*last_, entryObject));
  section.AddObject(entryObject, EntryDictionary(entry, 0));
  if (first_ == 0) first_ = entryObject;
  ++count_;
  last_ = std::move(entry);
  section.AddObject(root_, RootDictionary());
}

void PdfOutline::GoOnWith(int firstEntry, int count, Entry last) {
  first_ = firstEntry;
  count_ = count;
  last_ = std::move(last);
}

std::string PdfOutline::EntryDictionary(const Entry& entry, int next) const {
  std::string links;
  if (entry.previous != 0) links += " /Prev " + PdfReference(entry.previous);
  if (next != 0) links += " /Next " + PdfReference(next);
  return "<< /Title " + entry.title + " /Parent " + PdfReference(root_) + links + " /Dest " +
         entry.destination + " >>";
}

std::string PdfOutline::RootDictionary() const {
  return "<< /Type /Outlines /First " + PdfReference(first_) + " /Last " +
         PdfReference(last_->object) + " /Count " + std::to_string(count_) + " >>";
}

}  // namespace zg
