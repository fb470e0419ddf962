#pragma once
// UTF-8, the encoding of the command line and of batch files.
#include <optional>
#include <string>
#include <string_view>

namespace zg {

// The characters of a UTF-8 text; nothing when it is not well-formed UTF-8
// (a stray or missing continuation byte, an overlong form, a surrogate, a code
// beyond U+10FFFF).
std::optional<std::u32string> DecodeUtf8(std::string_view text);

}  // namespace zg
