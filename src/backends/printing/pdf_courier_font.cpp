#include "backends/printing/pdf_courier_font.h"

#include <array>
#include <cstdio>

#include "backends/printing/pdf_syntax.h"
#include "devices/cp437.h"

namespace zg {
namespace {

constexpr unsigned char FIRST_CODE = 32;
constexpr unsigned char LAST_CODE = 255;
constexpr unsigned char FIRST_HIGH_CODE = 128;
constexpr unsigned char MISSING_CHARACTER = '?';
constexpr unsigned char DELETE = 127;

// Glyph names of codes 128-255: the standard Latin names where Courier has the
// glyph, otherwise none, and the name is then "uniXXXX" after the Unicode value.
constexpr std::array<const char*, 128> HIGH_GLYPH_NAMES = {
    "Ccedilla", "udieresis", "eacute", "acircumflex", "adieresis", "agrave", "aring",
    "ccedilla", "ecircumflex", "edieresis", "egrave", "idieresis", "icircumflex", "igrave",
    "Adieresis", "Aring",                                                          // 80
    "Eacute", "ae", "AE", "ocircumflex", "odieresis", "ograve", "ucircumflex", "ugrave",
    "ydieresis", "Odieresis", "Udieresis", "cent", "sterling", "yen", nullptr, "florin",  // 90
    "aacute", "iacute", "oacute", "uacute", "ntilde", "Ntilde", "ordfeminine", "ordmasculine",
    "questiondown", nullptr, "logicalnot", "onehalf", "onequarter", "exclamdown",
    "guillemotleft", "guillemotright",                                             // A0
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,        // B0
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,        // C0
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,        // D0
    nullptr, "germandbls", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,        // E0
    nullptr, "plusminus", nullptr, nullptr, nullptr, nullptr, "divide", nullptr,
    "degree", nullptr, nullptr, nullptr, nullptr, "twosuperior", nullptr, nullptr,  // F0
};

std::string GlyphName(unsigned char code) {
  if (const char* name = HIGH_GLYPH_NAMES[code - FIRST_HIGH_CODE]) return name;
  char name[8];
  std::snprintf(name, sizeof name, "uni%04X", static_cast<unsigned>(PrintedGlyph(code)));
  return name;
}

// Codes 32-127 keep the standard encoding's names; 128-255 are code page 437's.
std::string Encoding() {
  std::string differences = "<< /Type /Encoding /BaseEncoding /WinAnsiEncoding /Differences [" +
                            std::to_string(FIRST_HIGH_CODE);
  for (int code = FIRST_HIGH_CODE; code <= LAST_CODE; ++code)
    differences += " /" + GlyphName(static_cast<unsigned char>(code));
  return differences + "] >>";
}

// Every code the same width, so the text stays on the grid whatever font a
// reader puts in Courier's place.
std::string Widths() {
  std::string widths = "[";
  for (int code = FIRST_CODE; code <= LAST_CODE; ++code)
    widths += (code == FIRST_CODE ? "" : " ") + std::to_string(COURIER_ADVANCE);
  return widths + "]";
}

}  // namespace

unsigned char CourierCode(char32_t glyph) {
  std::optional<unsigned char> code = Cp437FromUnicode(glyph);
  return code && *code >= FIRST_CODE && *code != DELETE ? *code : MISSING_CHARACTER;
}

std::string CourierFontDictionary(int descriptorObject) {
  return "<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding " + Encoding() +
         " /FirstChar " + std::to_string(FIRST_CODE) + " /LastChar " + std::to_string(LAST_CODE) +
         " /Widths " + Widths() + " /FontDescriptor " + PdfReference(descriptorObject) + " >>";
}

std::string CourierFontDescriptor() {
  // Flags 33: fixed pitch (1) and a non-symbolic font (32), whose glyphs are named.
  return "<< /Type /FontDescriptor /FontName /Courier /Flags 33 /FontBBox [-23 -250 715 805]"
         " /ItalicAngle 0 /Ascent " +
         std::to_string(COURIER_ASCENT) + " /Descent " + std::to_string(COURIER_DESCENT) +
         " /CapHeight 562 /XHeight 426 /StemV 51 >>";
}

}  // namespace zg
