#include "backends/printing/pdf/pdf_syntax.h"

#include <libdeflate.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "backends/printing/paper/byte_blocks.h"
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

  // The room is grown to the bound for the bytes, never shrunk, so that a page
  // whose room an earlier page made costs neither an allocation nor a fill.
  std::size_t CompressInto(std::string_view bytes, std::string& room) {
    if (compressor_ == nullptr) throw std::runtime_error("no memory to compress a page");
    const std::size_t bound = libdeflate_zlib_compress_bound(compressor_, bytes.size());
    if (room.size() < bound) room.resize(bound);
    const std::size_t size =
        libdeflate_zlib_compress(compressor_, bytes.data(), bytes.size(), room.data(), room.size());
    // The bound is room enough for any input, so nothing is ever left over.
    if (size == 0) throw std::runtime_error("a page does not fit its compressed room");
    return size;
  }

  // The compressed bytes, valid until the next call.
  std::string_view Compressed(std::string_view bytes) {
    const std::size_t size = CompressInto(bytes, output_);
    return {output_.data(), size};
  }

 private:
  libdeflate_compressor* compressor_;
  std::string output_;
};

// Each thread compresses with its own: a batch's workers compress pages at once.
FlateStream& ThreadsFlateStream() {
  thread_local FlateStream stream;
  return stream;
}

void AppendHexUnit(std::string& hex, unsigned unit) {
  char digits[5];
  std::snprintf(digits, sizeof digits, "%04X", unit);
  hex += digits;
}

// The bytes a literal string escapes with a backslash.
constexpr char OPEN = '(';
constexpr char CLOSE = ')';
constexpr char BACKSLASH = '\\';
bool IsLiteralSpecial(char byte) { return byte == OPEN || byte == CLOSE || byte == BACKSLASH; }

bool HasLiteralSpecial(ByteBlock block) {
  return AnyFlagged((block == EveryByte(OPEN)) | (block == EveryByte(CLOSE)) |
                    (block == EveryByte(BACKSLASH)));
}

char* WriteEscaped(char* out, const char* in, const char* end) {
  for (; in < end; ++in) {
    if (IsLiteralSpecial(*in)) *out++ = BACKSLASH;
    *out++ = *in;
  }
  return out;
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

void AppendPdfLiteralString(std::string& text, std::string_view bytes) {
  const std::size_t start = text.size();
  text.resize(start + PdfLiteralStringRoom(bytes.size()));
  char* const end = WritePdfLiteralString(text.data() + start, bytes);
  text.resize(static_cast<std::size_t>(end - text.data()));
}

// A block at a time: a line of a page rarely holds one of the three bytes, so
// nearly every block is copied whole.
char* WritePdfLiteralString(char* out, std::string_view bytes) {
  *out++ = '(';
  const char* in = bytes.data();
  const char* const end = in + bytes.size();
  for (; static_cast<std::size_t>(end - in) >= BLOCK_BYTES; in += BLOCK_BYTES) {
    const ByteBlock block = LoadBlock(in);
    if (HasLiteralSpecial(block)) {
      out = WriteEscaped(out, in, in + BLOCK_BYTES);
    } else {
      StoreBlock(out, block);
      out += BLOCK_BYTES;
    }
  }
  // The rest is the end of the last whole block read from the line's end; when
  // that block holds no special byte, the bytes of it already written went as
  // they are, and the block goes whole over them.
  const auto rest = static_cast<std::size_t>(end - in);
  if (rest > 0 && bytes.size() >= BLOCK_BYTES) {
    const ByteBlock last = LoadBlock(end - BLOCK_BYTES);
    if (!HasLiteralSpecial(last)) {
      StoreBlock(out - (BLOCK_BYTES - rest), last);
      out += rest;
      in = end;
    }
  }
  out = WriteEscaped(out, in, end);
  *out++ = ')';
  return out;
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
  return ThreadsFlateStream().Compressed(bytes);
}

std::size_t FlateCompressInto(std::string_view bytes, std::string& room) {
  return ThreadsFlateStream().CompressInto(bytes, room);
}

}  // namespace zg
