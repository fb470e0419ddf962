#include "backends/printing/pdf/pdf_typesetter.h"

#include <algorithm>
#include <cstring>

#include "backends/printing/pdf/pdf_courier_font.h"
#include "backends/printing/pdf/pdf_syntax.h"

namespace zg {
namespace {

// Courier at the line pitch would be exactly one column wide; it is set a hair
// smaller so that lines keep apart (tools that read the text back count blank
// lines in font sizes), and the character spacing makes up the column.
constexpr double FONT_BELOW_LINE_PITCH = 0.08;
constexpr std::string_view PAGE_END = "ET\n";
constexpr std::string_view BLANK_LINE = "T*\n";
constexpr std::string_view SHOW_LINE = "'\n";

char* Put(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

}  // namespace

// The text cursor starts one line above the first, and each line moves it down by
// the line pitch before it is shown (the ' operator), so blank lines cost a T*.
// The font's ascent and descent are centred in the line pitch, so lines sit
// evenly in their slots.
PdfTypesetter::PdfTypesetter(const PdfPageGrid& grid) {
  const double fontSize = grid.linePitch - FONT_BELOW_LINE_PITCH;
  const double characterSpacing = grid.columnPitch - COURIER_ADVANCE * fontSize / PDF_FONT_UNITS;
  const double baselineBelowSlotTop =
      (grid.linePitch + (COURIER_ASCENT + COURIER_DESCENT) * fontSize / PDF_FONT_UNITS) / 2.0;
  const double firstBaseline = grid.sheet.height - grid.topMargin - baselineBelowSlotTop;
  pageStart_ = "BT\n/" + std::string(PDF_FONT_RESOURCE) + " " + PdfNumber(fontSize) + " Tf\n" +
               PdfNumber(characterSpacing) + " Tc\n" + PdfNumber(grid.linePitch) + " TL\n" +
               PdfNumber(grid.leftMargin) + " " + PdfNumber(firstBaseline + grid.linePitch) +
               " Td\n";
}

std::span<const std::string_view> PdfTypesetter::Typeset(std::string_view printedBytes) {
  used_ = 0;
  sheetEnds_.clear();
  sheetOpen_ = false;
  LayOutPages(printedBytes, *this);
  sheets_.clear();
  std::size_t start = 0;
  for (const std::size_t end : sheetEnds_) {
    sheets_.emplace_back(content_.data() + start, end - start);
    start = end;
  }
  return sheets_;
}

std::span<const std::string_view> PdfTypesetter::TypesetCompressed(std::string_view printedBytes) {
  const std::span<const std::string_view> sheets = Typeset(printedBytes);
  if (compressedRoom_.size() < sheets.size()) compressedRoom_.resize(sheets.size());
  compressed_.clear();
  for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
    std::string& room = compressedRoom_[sheet];
    const std::size_t size = FlateCompressInto(sheets[sheet], room);
    compressed_.emplace_back(room.data(), size);
  }
  return compressed_;
}

void PdfTypesetter::TypesetCompressed(std::string_view printedBytes,
                                      std::vector<std::string>& streams) {
  const std::span<const std::string_view> compressed = TypesetCompressed(printedBytes);
  streams.assign(compressed.begin(), compressed.end());
}

// Room for the bytes a line writes, and for the page's start when the line opens
// the sheet, which is then written; the room only ever grows, so after the first
// reports a line costs this one comparison.
char* PdfTypesetter::Room(std::size_t bytes) {
  const std::size_t wanted = pageStart_.size() + bytes;
  if (content_.size() - used_ < wanted) {
    content_.resize(std::max(2 * content_.size(), used_ + wanted));
  }
  char* out = content_.data() + used_;
  if (!sheetOpen_) {
    out = Put(out, pageStart_);
    sheetOpen_ = true;
  }
  return out;
}

void PdfTypesetter::WrittenUpTo(const char* end) {
  used_ = static_cast<std::size_t>(end - content_.data());
}

// The paper form holds no control codes, so every byte is a code of the font.
void PdfTypesetter::Line(std::string_view line) {
  if (line.empty()) {
    WrittenUpTo(Put(Room(BLANK_LINE.size()), BLANK_LINE));
    return;
  }
  char* out = Room(PdfLiteralStringRoom(line.size()) + SHOW_LINE.size());
  WrittenUpTo(Put(WritePdfLiteralString(out, line), SHOW_LINE));
}

void PdfTypesetter::SheetEnd() {
  WrittenUpTo(Put(Room(PAGE_END.size()), PAGE_END));
  sheetEnds_.push_back(used_);
  sheetOpen_ = false;
}

}  // namespace zg
