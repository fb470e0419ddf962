#pragma once
// The few pieces of PDF syntax the writer needs: numbers, references, strings
// and compressed streams.
#include <cstddef>
#include <string>
#include <string_view>

namespace zg {

// A real number with at most three decimals, without trailing zeros ("35.28").
std::string PdfNumber(double value);

// "12 0 R": a reference to an object of generation 0.
std::string PdfReference(int object);
// The same added to the end of a text, as a section is made object by object.
void AppendPdfReference(std::string& text, int object);
// A whole number's digits added to the end of a text.
void AppendPdfInteger(std::string& text, long value);

// A literal string "(...)" of the bytes as they are, with ( ) and \ escaped.
std::string PdfLiteralString(std::string_view bytes);
// The same added to the end of a text.
void AppendPdfLiteralString(std::string& text, std::string_view bytes);
// The most room a literal string of that many bytes takes: each byte escaped.
constexpr std::size_t PdfLiteralStringRoom(std::size_t bytes) { return 2 * bytes + 2; }
// The same written at out, which has that room, as a page's content is made line
// by line; returns the end of what it wrote.
char* WritePdfLiteralString(char* out, std::string_view bytes);

// A text string for the document information: a literal string when the text is
// printable ASCII, otherwise UTF-16BE as a hexadecimal string.  The text is in
// code page 437, as the printer's texts are.
std::string PdfTextString(std::string_view cp437);

// The bytes compressed for a stream with /Filter /FlateDecode; valid until the
// next call.
std::string_view FlateCompressed(std::string_view bytes);
// The same written at the start of room, which grows when it is too small and
// is never shrunk, so that it serves the next page too; returns their size.
std::size_t FlateCompressInto(std::string_view bytes, std::string& room);

}  // namespace zg
