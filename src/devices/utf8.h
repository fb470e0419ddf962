#pragma once
// UTF-8 decoding, strict: overlong forms, surrogates and codes beyond U+10FFFF
// are broken sequences.  Terminal input, the command line and batch files are read
// with it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zg {

// The first character of some bytes.
struct Utf8Front {
  enum Kind {
    CHARACTER,   // code holds it, length bytes long
    BROKEN,      // the first length bytes are no character
    UNFINISHED,  // the bytes end inside a character that has begun well
  };
  Kind kind;
  char32_t code;
  std::size_t length;
};

// Decodes the character the bytes (at least one) begin with.
Utf8Front DecodeUtf8Front(std::string_view bytes);

// The characters of a text; nothing when it is not well-formed UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view text);
// Whether a text is well-formed UTF-8, without decoding it into characters.
bool IsUtf8(std::string_view text);

}  // namespace zg
