#include "devices/utf8.h"

#include <array>

namespace zg {
namespace {

// One row per length of a sequence of more than one byte: the lead bytes that
// begin it, the value bits of the lead, and the smallest code that needs it.
struct Utf8Lead {
  unsigned char first;
  unsigned char last;
  std::size_t length;
  unsigned char payloadMask;
  char32_t smallest;  // anything below is an overlong form
};

constexpr std::array<Utf8Lead, 3> UTF8_LEADS = {{
    {0xC2, 0xDF, 2, 0x1F, 0x80},
    {0xE0, 0xEF, 3, 0x0F, 0x800},
    {0xF0, 0xF4, 4, 0x07, 0x10000},
}};

constexpr unsigned char FIRST_NON_ASCII = 0x80;
constexpr unsigned char CONTINUATION_MASK = 0xC0;
constexpr unsigned char CONTINUATION_TAG = 0x80;
constexpr unsigned char CONTINUATION_PAYLOAD = 0x3F;
constexpr int CONTINUATION_BITS = 6;
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;
constexpr char32_t FIRST_SURROGATE = 0xD800;
constexpr char32_t LAST_SURROGATE = 0xDFFF;

}  // namespace

// A broken sequence ends before the first byte that does not continue it, so that
// this byte can begin the next character.
Utf8Front DecodeUtf8Front(std::string_view bytes) {
  const auto first = static_cast<unsigned char>(bytes[0]);
  if (first < FIRST_NON_ASCII) return {Utf8Front::CHARACTER, first, 1};
  for (const Utf8Lead& lead : UTF8_LEADS) {
    if (first < lead.first || first > lead.last) continue;
    char32_t code = first & lead.payloadMask;
    for (std::size_t at = 1; at < lead.length; ++at) {
      if (at >= bytes.size()) return {Utf8Front::UNFINISHED, 0, at};
      const auto next = static_cast<unsigned char>(bytes[at]);
      if ((next & CONTINUATION_MASK) != CONTINUATION_TAG) return {Utf8Front::BROKEN, 0, at};
      code = (code << CONTINUATION_BITS) | (next & CONTINUATION_PAYLOAD);
    }
    const bool valid = code >= lead.smallest && code <= LAST_CODE_POINT &&
                       (code < FIRST_SURROGATE || code > LAST_SURROGATE);
    return {valid ? Utf8Front::CHARACTER : Utf8Front::BROKEN, code, lead.length};
  }
  return {Utf8Front::BROKEN, 0, 1};
}

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const Utf8Front front = DecodeUtf8Front(text);
    if (front.kind != Utf8Front::CHARACTER) return std::nullopt;
    characters += front.code;
    text.remove_prefix(front.length);
  }
  return characters;
}

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    const Utf8Front front = DecodeUtf8Front(text);
    if (front.kind != Utf8Front::CHARACTER) return false;
    text.remove_prefix(front.length);
  }
  return true;
}

}  // namespace zg
