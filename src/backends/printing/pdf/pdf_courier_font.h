#pragma once
// The printer's typeface in the PDF: Courier, one of the standard fonts every PDF
// reader supplies, so nothing is embedded.  Its byte codes are the printer's, code page 437:
// ASCII as in the standard encoding, and a table of glyph names for 128-255, so
// that readers know each character's Unicode value for search and copy.
#include <string>
#include <string_view>

namespace zg {

// Metrics of the font in thousandths of the font size (Adobe's Courier metrics).
constexpr int COURIER_ADVANCE = 600;  // every character
constexpr int COURIER_ASCENT = 629;
constexpr int COURIER_DESCENT = -157;
constexpr double PDF_FONT_UNITS = 1000.0;

// The font's name in a page's resources.
constexpr std::string_view PDF_FONT_RESOURCE = "F1";

// The font dictionary, which names its descriptor object.
std::string CourierFontDictionary(int descriptorObject);

// The font descriptor: flags, bounding box and metrics.
std::string CourierFontDescriptor();

}  // namespace zg
