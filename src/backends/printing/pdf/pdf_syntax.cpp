#include "backends/printing/pdf/pdf_syntax.h"

#include <libdeflate.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "backends/printing/pdf/pdf_file_markers.h"
#include "devices/cp437.h"

namespace zg {
namespace {

constexpr int NUMBER_DECIMALS = 3;
constexpr unsigned char FIRST_PRINTABLE = 32;
constexpr unsigned char LAST_PRINTABLE = 126;
// libdeflate's fastest level gives pages of a monospaced grid a smaller file than
// zlib's fastest and nearly zlib's default, at a third of zlib's time (see
// docs/printing.md for the figures).
constexpr int FLATE_LEVEL = 1;

// One compressor for the whole run: setting one up costs more than compressing a page.
class FlateStream {
 public:
  FlateStream() : compressor_(libdeflate_alloc_compressor(FLATE_LEVEL)) {}
  ~FlateStream() {
    if (compressor_ != nullptr) libdeflate_free_compressor(compressor_);
  }
  FlateStream(const FlateStream&) = delete;
  FlateStream& operator=(const FlateStream&) = delete;

  // The compressed bytes, valid until the next call: the room is kept for the
  // next page, so that a page costs no allocation.
  std::string_view Compressed(std::string_view bytes) {
    if (compressor_ == nullptr) throw std::runtime_error("no memory to compress a page");
    const std::size_t bound = libdeflate_zlib_compress_bound(compressor_, bytes.size());
    if (output_.size() < bound) output_.resize(bound);
    const std::size_t size = libdeflate_zlib_compress(compressor_, bytes.data(), bytes.size(),
                                                      output_.data(), output_.size());
    // The bound is room enough for any input, so nothing is ever left over.
    if (size == 0) throw std::runtime_error("a page does not fit its compressed room");
    return {output_.data(), size};
  }

 private:
  libdeflate_compressor* compressor_;
  std::string output_;
};

void AppendHexUnit(std::string& hex, unsigned unit) {
  char digits[5];
  std::snprintf(digits, sizeof digits, "%04X", unit);
  hex += digits;
}

// The bytes a literal string escapes with a backslash.
bool IsLiteralSpecial(char byte) { return byte == '(' || byte == ')' || byte == '\\'; }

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

std::string PdfReference(int object) {
  std::string reference;
  AppendPdfReference(reference, object);
  return reference;
}

void AppendPdfReference(std::string& text, int object) {
  AppendPdfInteger(text, object);
  text += " 0 R";
}

// Straight into the text: a section holds a few hundred numbers.
void AppendPdfInteger(std::string& text, long value) {
  char digits[24];
  char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text.append(digits, end);
}

// Runs without a special byte are copied whole: a line of a page is one run.
void AppendPdfLiteralString(std::string& text, std::string_view bytes) {
  text += '(';
  // Most lines hold none of the three, which the library finds faster than a loop.
  if (bytes.find('(') == std::string_view::npos && bytes.find(')') == std::string_view::npos &&
      bytes.find('\\') == std::string_view::npos) {
    text.append(bytes);
    text += ')';
    return;
  }
  std::size_t runStart = 0;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (!IsLiteralSpecial(bytes[at])) continue;
    text.append(bytes.substr(runStart, at - runStart));
    text += '\\';
    runStart = at;
  }
  text.append(bytes.substr(runStart));
  text += ')';
}

std::string PdfLiteralString(std::string_view bytes) {
  std::string literal;
  literal.reserve(bytes.size() + 2);
  AppendPdfLiteralString(literal, bytes);
  return literal;
}

std::string PdfTextString(std::string_view cp437) {
  bool plain = true;
  for (unsigned char byte : cp437)
    plain = plain && byte >= FIRST_PRINTABLE && byte <= LAST_PRINTABLE;
  if (plain) return PdfLiteralString(cp437);
  std::string hex(PDF_UTF16_TEXT_START);
  // Every code page 437 character lies in the Basic Multilingual Plane: one unit each.
  for (unsigned char byte : cp437) AppendHexUnit(hex, PrintedGlyph(byte));
  return hex + ">";
}

std::string_view FlateCompressed(std::string_view bytes) {
  // Each thread compresses with its own: a batch's workers compress pages at once.
  thread_local FlateStream stream;
  return stream.Compressed(bytes);
}

}  // namespace zg
