#include "backends/printing/pdf/pdf_courier_font.h"

#include <cstdio>
#include <sstream>

#include "backends/printing/pdf/pdf_syntax.h"
#include "devices/cp437.h"

namespace zg {
namespace {

constexpr unsigned char FIRST_CODE = 32;
constexpr unsigned char LAST_CODE = 255;
constexpr unsigned char FIRST_HIGH_CODE = 128;

// The names of codes 128-255, eight to a line: the standard names of the glyphs
// Courier has, and "-" for the others, which are named "uniXXXX" after their
// Unicode value.
constexpr std::string_view HIGH_CODE_NAMES =
    "Ccedilla udieresis eacute acircumflex adieresis agrave aring ccedilla "                 // 80
    "ecircumflex edieresis egrave idieresis icircumflex igrave Adieresis Aring "             // 88
    "Eacute ae AE ocircumflex odieresis ograve ucircumflex ugrave "                          // 90
    "ydieresis Odieresis Udieresis cent sterling yen - florin "                              // 98
    "aacute iacute oacute uacute ntilde Ntilde ordfeminine ordmasculine "                    // A0
    "questiondown - logicalnot onehalf onequarter exclamdown guillemotleft guillemotright "  // A8
    "- - - - - - - - "                                                                       // B0
    "- - - - - - - - "                                                                       // B8
    "- - - - - - - - "                                                                       // C0
    "- - - - - - - - "                                                                       // C8
    "- - - - - - - - "                                                                       // D0
    "- - - - - - - - "                                                                       // D8
    "- germandbls - - - - - - "                                                              // E0
    "- - - - - - - - "                                                                       // E8
    "- plusminus - - - - divide - "                                                          // F0
    "degree - - - - twosuperior - -";                                                        // F8

// Codes 32-127 keep the standard encoding's names; 128-255 are code page 437's.
std::string Encoding() {
  std::string differences = "<< /Type /Encoding /BaseEncoding /WinAnsiEncoding /Differences [" +
                            std::to_string(FIRST_HIGH_CODE);
  std::istringstream names{std::string(HIGH_CODE_NAMES)};
  std::string name;
  for (int code = FIRST_HIGH_CODE; code <= LAST_CODE && names >> name; ++code) {
    char unicodeName[8];
    std::snprintf(unicodeName, sizeof unicodeName, "uni%04X",
                  static_cast<unsigned>(PrintedGlyph(static_cast<unsigned char>(code))));
    differences += " /" + (name == "-" ? std::string(unicodeName) : name);
  }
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
