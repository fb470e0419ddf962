#pragma once
// The keywords that frame each section of the PDFs the program writes, and the
// start of its UTF-16 text strings, shared by the writer and by the reading back
// of a file it wrote, so the two never differ.
#include <string_view>

namespace zg {

// The version, and a comment of bytes above 127 that tells file tools the file
// holds binary data (the compressed streams).
constexpr std::string_view PDF_HEADER = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
constexpr std::string_view PDF_XREF = "xref\n";
constexpr std::string_view PDF_TRAILER = "trailer\n";
// The trailer's dictionary ends its line, then this keyword and the offset follow.
constexpr std::string_view PDF_START_XREF = "\nstartxref\n";
constexpr std::string_view PDF_END_OF_UPDATE = "%%EOF\n";
// A text string in hexadecimal UTF-16 opens with the byte order mark.
constexpr std::string_view PDF_UTF16_TEXT_START = "<FEFF";

}  // namespace zg
