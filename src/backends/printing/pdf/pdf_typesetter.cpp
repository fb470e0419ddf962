#include "backends/printing/pdf/pdf_typesetter.h"

#include "backends/printing/pdf/pdf_courier_font.h"
#include "backends/printing/pdf/pdf_syntax.h"

namespace zg {
namespace {

// Courier at the line pitch would be exactly one column wide; it is set a hair
// smaller so that lines keep apart (tools that read the text back count blank
// lines in font sizes), and the character spacing makes up the column.
constexpr double FONT_BELOW_LINE_PITCH = 0.08;
// A shown line adds its parentheses, the operator and the line end, and an escape
// for each ( ) or \ it holds, which few lines have.
constexpr std::size_t LINE_OVERHEAD = 8;
constexpr const char* PAGE_END = "ET\n";

}  // namespace

// The text cursor starts one line above the first, and each line moves it down by
// the line pitch before it is shown (the ' operator), so blank lines cost a T*.
// The font's ascent and descent are centred in the line pitch, so lines sit
// evenly in their slots.
std::string PageContent(const PrintedPage& page, const PdfPageGrid& grid) {
  const double fontSize = grid.linePitch - FONT_BELOW_LINE_PITCH;
  const double characterSpacing = grid.columnPitch - COURIER_ADVANCE * fontSize / PDF_FONT_UNITS;
  const double baselineBelowSlotTop =
      (grid.linePitch + (COURIER_ASCENT + COURIER_DESCENT) * fontSize / PDF_FONT_UNITS) / 2.0;
  const double firstBaseline = grid.sheet.height - grid.topMargin - baselineBelowSlotTop;
  std::string content = "BT\n/" + std::string(PDF_FONT_RESOURCE) + " " + PdfNumber(fontSize) +
                        " Tf\n" + PdfNumber(characterSpacing) + " Tc\n" +
                        PdfNumber(grid.linePitch) + " TL\n" + PdfNumber(grid.leftMargin) + " " +
                        PdfNumber(firstBaseline + grid.linePitch) + " Td\n";
  std::size_t size = content.size() + std::string_view(PAGE_END).size();
  for (const std::string& line : page.lines) size += line.size() + LINE_OVERHEAD;
  content.reserve(size);
  // The paper form holds no control codes, so every byte is a code of the font.
  for (const std::string& line : page.lines) {
    if (line.empty()) {
      content += "T*\n";
      continue;
    }
    AppendPdfLiteralString(content, line);
    content += "'\n";
  }
  content += PAGE_END;
  return content;
}

}  // namespace zg
