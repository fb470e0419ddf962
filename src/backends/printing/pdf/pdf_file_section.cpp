#include "backends/printing/pdf/pdf_file_section.h"

#include <algorithm>
#include <array>

#include "backends/printing/pdf/pdf_file_markers.h"
#include "backends/printing/pdf/pdf_syntax.h"

namespace zg {
namespace {

// The free head of the list of deleted objects, which the first section lists.
constexpr std::string_view FREE_OBJECT_ZERO = "0000000000 65535 f\r\n";

// A cross-reference entry is exactly 20 bytes, its line end included: the
// offset in ten digits, written by hand since a report's section has hundreds.
constexpr std::string_view IN_USE_TAIL = " 00000 n\r\n";
constexpr int OFFSET_DIGITS = 10;
constexpr int DECIMAL = 10;

constexpr long TEN_DIGITS_END = 10'000'000'000L;

void AppendInUseEntry(std::string& table, long offset) {
  // Past ten digits the entry can only grow, as it always has.
  if (offset >= TEN_DIGITS_END) {
    AppendPdfInteger(table, offset);
    table += IN_USE_TAIL;
    return;
  }
  std::array<char, OFFSET_DIGITS + IN_USE_TAIL.size()> entry{};
  for (int at = OFFSET_DIGITS - 1; at >= 0; --at) {
    entry[static_cast<std::size_t>(at)] = static_cast<char>('0' + offset % DECIMAL);
    offset /= DECIMAL;
  }
  IN_USE_TAIL.copy(entry.data() + OFFSET_DIGITS, IN_USE_TAIL.size());
  table.append(entry.data(), entry.size());
}

// Room for the objects of a report's section, so that it is found once.
constexpr std::size_t OBJECTS_OF_A_SECTION = 64;

}  // namespace

// The section is written into bytes as it is made: objects are added in place.
PdfFileSection::PdfFileSection(std::string& bytes, long startOffset)
    : bytes_(bytes), base_(bytes.size()), startOffset_(startOffset) {
  offsets_.reserve(OBJECTS_OF_A_SECTION);
  if (startOffset_ == 0) bytes_ += PDF_HEADER;
}

void PdfFileSection::AddObject(int object, std::string_view body) {
  StartObject(object) += body;
  EndObject();
}

std::string& PdfFileSection::StartObject(int object) {
  offsets_.emplace_back(object, Offset());
  AppendPdfInteger(bytes_, object);
  bytes_ += " 0 obj\n";
  return bytes_;
}

void PdfFileSection::EndObject() { bytes_ += "\nendobj\n"; }

// Written straight into the section: a page's stream is its largest object.
void PdfFileSection::AddFlateStream(int object, std::string_view compressed) {
  StartObject(object) += "<< /Length ";
  AppendPdfInteger(bytes_, static_cast<long>(compressed.size()));
  bytes_ += " /Filter /FlateDecode >>\nstream\n";
  bytes_ += compressed;
  bytes_ += "\nendstream";
  EndObject();
}

// Subsections of consecutive object numbers, each "first count" and its entries.
void PdfFileSection::AddCrossReferences() {
  if (startOffset_ == 0) offsets_.emplace_back(0, -1);
  std::sort(offsets_.begin(), offsets_.end());
  bytes_ += PDF_XREF;
  for (size_t first = 0; first < offsets_.size();) {
    size_t end = first + 1;
    while (end < offsets_.size() && offsets_[end].first == offsets_[end - 1].first + 1) ++end;
    AppendPdfInteger(bytes_, offsets_[first].first);
    bytes_ += ' ';
    AppendPdfInteger(bytes_, static_cast<long>(end - first));
    bytes_ += '\n';
    for (size_t i = first; i < end; ++i) {
      if (offsets_[i].first == 0) {
        bytes_ += FREE_OBJECT_ZERO;
      } else {
        AppendInUseEntry(bytes_, offsets_[i].second);
      }
    }
    first = end;
  }
}

void PdfFileSection::Finish(int objectCount, std::string_view trailerEntries, long previousXref) {
  xrefOffset_ = Offset();
  AddCrossReferences();
  bytes_ += PDF_TRAILER;
  bytes_ += "<< /Size ";
  AppendPdfInteger(bytes_, objectCount);
  bytes_ += ' ';
  bytes_ += trailerEntries;
  if (previousXref >= 0) {
    bytes_ += " /Prev ";
    AppendPdfInteger(bytes_, previousXref);
  }
  bytes_ += " >>";
  bytes_ += PDF_START_XREF;
  AppendPdfInteger(bytes_, xrefOffset_);
  bytes_ += '\n';
  bytes_ += PDF_END_OF_UPDATE;
}

}  // namespace zg
