#include "backends/printing/pdf/pdf_syntax.h"

#include <zlib.h>

#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "devices/cp437.h"

namespace zg {
namespace {

constexpr int NUMBER_DECIMALS = 3;
constexpr unsigned char FIRST_PRINTABLE = 32;
constexpr unsigned char LAST_PRINTABLE = 126;
constexpr std::string_view UTF16_BYTE_ORDER_MARK = "FEFF";

void AppendHexUnit(std::string& hex, unsigned unit) {
  char digits[5];
  std::snprintf(digits, sizeof digits, "%04X", unit);
  hex += digits;
}

}  // namespace

std::string PdfNumber(double value) {
  char text[32];
  auto [end, error] =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, NUMBER_DECIMALS);
  if (error != std::errc()) throw std::runtime_error("a number too large for the PDF");
  std::string number(text, end);
  while (number.back() == '0') number.pop_back();
  if (number.back() == '.') number.pop_back();
  return number == "-0" ? "0" : number;
}

std::string PdfReference(int object) { return std::to_string(object) + " 0 R"; }

std::string PdfLiteralString(std::string_view bytes) {
  std::string literal = "(";
  for (char byte : bytes) {
    if (byte == '(' || byte == ')' || byte == '\\') literal += '\\';
    literal += byte;
  }
  return literal + ")";
}

std::string PdfTextString(std::string_view cp437) {
  bool plain = true;
  for (unsigned char byte : cp437)
    plain = plain && byte >= FIRST_PRINTABLE && byte <= LAST_PRINTABLE;
  if (plain) return PdfLiteralString(cp437);
  std::string hex = "<" + std::string(UTF16_BYTE_ORDER_MARK);
  // Every code page 437 character lies in the Basic Multilingual Plane: one unit each.
  for (unsigned char byte : cp437) AppendHexUnit(hex, PrintedGlyph(byte));
  return hex + ">";
}

std::string FlateCompressed(std::string_view bytes) {
  uLongf length = compressBound(bytes.size());
  std::string compressed(length, '\0');
  int status =
      compress2(reinterpret_cast<Bytef*>(compressed.data()), &length,
                reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), Z_DEFAULT_COMPRESSION);
  if (status != Z_OK) throw std::runtime_error("zlib cannot compress a page");
  compressed.resize(length);
  return compressed;
}

}  // namespace zg
