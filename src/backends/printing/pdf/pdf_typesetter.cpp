#include "backends/printing/pdf/pdf_typesetter.h"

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

std::span<const std::string> PdfTypesetter::Typeset(std::string_view printedBytes) {
  filled_ = 0;
  sheetOpen_ = false;
  LayOutPages(printedBytes, *this);
  return {sheets_.data(), filled_};
}

void PdfTypesetter::TypesetCompressed(std::string_view printedBytes,
                                      std::vector<std::string>& streams) {
  const std::span<const std::string> sheets = Typeset(printedBytes);
  streams.resize(sheets.size());
  for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
    streams[sheet].assign(FlateCompressed(sheets[sheet]));
  }
}

// The sheet being filled; the check is all a line pays, as it is inlined.
std::string& PdfTypesetter::Sheet() {
  if (!sheetOpen_) OpenSheet();
  return sheets_[filled_];
}

// A sheet started anew in the room of an earlier report's.
void PdfTypesetter::OpenSheet() {
  if (sheets_.size() == filled_) sheets_.emplace_back();
  sheets_[filled_].assign(pageStart_);
  sheetOpen_ = true;
}

// The paper form holds no control codes, so every byte is a code of the font.
void PdfTypesetter::Line(std::string_view line) {
  std::string& sheet = Sheet();
  if (line.empty()) {
    sheet += BLANK_LINE;
    return;
  }
  AppendPdfLiteralString(sheet, line);
  sheet += SHOW_LINE;
}

void PdfTypesetter::SheetEnd() {
  Sheet() += PAGE_END;
  ++filled_;
  sheetOpen_ = false;
}

}  // namespace zg
