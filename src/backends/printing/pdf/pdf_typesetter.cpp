#include "backends/printing/pdf/pdf_typesetter.h"

#include "backends/printing/pdf/pdf_courier_font.h"
#include "backends/printing/pdf/pdf_syntax.h"

namespace zg {
namespace {

// Courier at the line pitch (11.28 points) would be exactly one column wide; it is
// set a hair smaller so that lines keep apart (tools that read the text back
// count blank lines in font sizes), and the character spacing makes up the column.
constexpr double FONT_SIZE = 11.2;
constexpr double CHARACTER_SPACING =
    PDF_COLUMN_PITCH - COURIER_ADVANCE * FONT_SIZE / PDF_FONT_UNITS;
// The font's ascent and descent centred in the line pitch, so lines sit evenly in
// their slots.
constexpr double BASELINE_BELOW_SLOT_TOP =
    (PDF_LINE_PITCH + (COURIER_ASCENT + COURIER_DESCENT) * FONT_SIZE / PDF_FONT_UNITS) / 2.0;
constexpr double FIRST_BASELINE = PDF_PAGE_HEIGHT - PDF_TOP_MARGIN - BASELINE_BELOW_SLOT_TOP;

std::string LineText(const std::u32string& line) {
  std::string codes;
  codes.reserve(line.size());
  for (char32_t glyph : line) codes += static_cast<char>(CourierCode(glyph));
  return codes;
}

}  // namespace

// The text cursor starts one line above the first, and each line moves it down by
// the line pitch before it is shown (the ' operator), so blank lines cost a T*.
std::string PageContent(const PrintedPage& page) {
  std::string content = "BT\n/" + std::string(PDF_FONT_RESOURCE) + " " + PdfNumber(FONT_SIZE) +
                        " Tf\n" + PdfNumber(CHARACTER_SPACING) + " Tc\n" +
                        PdfNumber(PDF_LINE_PITCH) + " TL\n" + PdfNumber(PDF_LEFT_MARGIN) + " " +
                        PdfNumber(FIRST_BASELINE + PDF_LINE_PITCH) + " Td\n";
  for (const std::u32string& line : page.lines)
    content += line.empty() ? "T*\n" : PdfLiteralString(LineText(line)) + "'\n";
  return content + "ET\n";
}

}  // namespace zg
