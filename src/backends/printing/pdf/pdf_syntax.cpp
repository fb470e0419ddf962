#include "backends/printing/pdf/pdf_syntax.h"

#include <zlib.h>

#include <algorithm>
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
// Pages of a monospaced grid compress almost as well at the fastest level as at
// the default one (see docs/printing.md for the figures), at a fraction of the time.
constexpr int FLATE_LEVEL = Z_BEST_SPEED;
// A page is a few kilobytes: a small match table does nearly as well as zlib's
// default one, and resetting it for each page costs a sixteenth as much.
constexpr int FLATE_WINDOW_BITS = 15;
constexpr int FLATE_MEMORY_LEVEL = 4;

// One deflate state for the whole run, reset for each stream: setting one up
// costs more than compressing a page.
class FlateStream {
 public:
  FlateStream() {
    ready_ = deflateInit2(&stream_, FLATE_LEVEL, Z_DEFLATED, FLATE_WINDOW_BITS, FLATE_MEMORY_LEVEL,
                          Z_DEFAULT_STRATEGY) == Z_OK;
  }
  ~FlateStream() {
    if (ready_) deflateEnd(&stream_);
  }
  FlateStream(const FlateStream&) = delete;
  FlateStream& operator=(const FlateStream&) = delete;

  // The compressed bytes, valid until the next call: the room is kept for the
  // next page, so that a page costs no allocation.
  std::string_view Compressed(std::string_view bytes) {
    if (!ready_ || deflateReset(&stream_) != Z_OK)
      throw std::runtime_error("zlib cannot compress a page");
    const std::size_t bound = deflateBound(&stream_, bytes.size());
    if (output_.size() < bound) output_.resize(bound);
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream_.avail_in = static_cast<uInt>(bytes.size());
    stream_.next_out = reinterpret_cast<Bytef*>(output_.data());
    stream_.avail_out = static_cast<uInt>(output_.size());
    if (deflate(&stream_, Z_FINISH) != Z_STREAM_END)
      throw std::runtime_error("zlib cannot compress a page");
    return {output_.data(), static_cast<std::size_t>(stream_.total_out)};
  }

 private:
  z_stream stream_{};
  bool ready_ = false;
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

std::string PdfReference(int object) { return std::to_string(object) + " 0 R"; }

// Runs without a special byte are copied whole: a line of a page is one run.
std::string PdfLiteralString(std::string_view bytes) {
  std::string literal;
  literal.reserve(bytes.size() + 2);
  literal += '(';
  std::size_t runStart = 0;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (!IsLiteralSpecial(bytes[at])) continue;
    literal.append(bytes.substr(runStart, at - runStart));
    literal += '\\';
    runStart = at;
  }
  literal.append(bytes.substr(runStart));
  literal += ')';
  return literal;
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

std::string_view FlateCompressed(std::string_view bytes) {
  static FlateStream stream;
  return stream.Compressed(bytes);
}

}  // namespace zg
