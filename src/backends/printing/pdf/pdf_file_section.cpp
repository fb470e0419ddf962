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
    table += std::to_string(offset);
    table += IN_USE_TAIL;
    return;
  }
  std::array<char, OFFSET_DIGITS> digits{};
  for (int at = OFFSET_DIGITS - 1; at >= 0; --at) {
    digits[static_cast<std::size_t>(at)] = static_cast<char>('0' + offset % DECIMAL);
    offset /= DECIMAL;
  }
  table.append(digits.data(), digits.size());
  table += IN_USE_TAIL;
}

}  // namespace

PdfFileSection::PdfFileSection(long startOffset) : startOffset_(startOffset) {
  if (startOffset_ == 0) bytes_ = PDF_HEADER;
}

void PdfFileSection::AddObject(int object, std::string_view body) {
  offsets_.emplace_back(object, startOffset_ + static_cast<long>(bytes_.size()));
  bytes_ += std::to_string(object);
  bytes_ += " 0 obj\n";
  bytes_ += body;
  bytes_ += "\nendobj\n";
}

// Written straight into the section: a page's stream is its largest object.
void PdfFileSection::AddFlateStream(int object, std::string_view compressed) {
  offsets_.emplace_back(object, startOffset_ + static_cast<long>(bytes_.size()));
  bytes_ += std::to_string(object);
  bytes_ += " 0 obj\n<< /Length ";
  bytes_ += std::to_string(compressed.size());
  bytes_ += " /Filter /FlateDecode >>\nstream\n";
  bytes_ += compressed;
  bytes_ += "\nendstream\nendobj\n";
}

// Subsections of consecutive object numbers, each "first count" and its entries.
std::string PdfFileSection::CrossReferences() const {
  std::vector<std::pair<int, long>> entries = offsets_;
  std::sort(entries.begin(), entries.end());
  if (startOffset_ == 0) entries.insert(entries.begin(), {0, -1});
  std::string table(PDF_XREF);
  for (size_t first = 0; first < entries.size();) {
    size_t end = first + 1;
    while (end < entries.size() && entries[end].first == entries[end - 1].first + 1) ++end;
    table += std::to_string(entries[first].first) + " " + std::to_string(end - first) + "\n";
    for (size_t i = first; i < end; ++i) {
      if (entries[i].first == 0) {
        table += FREE_OBJECT_ZERO;
      } else {
        AppendInUseEntry(table, entries[i].second);
      }
    }
    first = end;
  }
  return table;
}

std::string PdfFileSection::Finish(int objectCount, std::string_view trailerEntries,
                                   long previousXref) {
  xrefOffset_ = startOffset_ + static_cast<long>(bytes_.size());
  bytes_ += CrossReferences();
  bytes_ += PDF_TRAILER;
  bytes_ += "<< /Size " + std::to_string(objectCount) + " ";
  bytes_ += trailerEntries;
  if (previousXref >= 0) bytes_ += " /Prev " + std::to_string(previousXref);
  bytes_ += " >>";
  bytes_ += PDF_START_XREF;
  bytes_ += std::to_string(xrefOffset_) + "\n";
  bytes_ += PDF_END_OF_UPDATE;
  return std::move(bytes_);
}

}  // namespace zg
