#include "utf8_text.h"

#include <array>

namespace zg {
namespace {

// One row per length of a sequence: the lead byte's marker bits, the value
// bits it carries, and the smallest code that needs this length.
struct SequenceForm {
  unsigned char leadMask;
  unsigned char leadBits;
  char32_t smallest;
};

constexpr std::array<SequenceForm, 4> SEQUENCE_FORMS = {{
    {0x80, 0x00, 0x0},      // 0xxxxxxx
    {0xE0, 0xC0, 0x80},     // 110xxxxx 10xxxxxx
    {0xF0, 0xE0, 0x800},    // 1110xxxx 10xxxxxx 10xxxxxx
    {0xF8, 0xF0, 0x10000},  // 11110xxx 10xxxxxx 10xxxxxx 10xxxxxx
}};

constexpr unsigned char CONTINUATION_MASK = 0xC0;
constexpr unsigned char CONTINUATION_BITS = 0x80;
constexpr int BITS_PER_CONTINUATION = 6;
constexpr char32_t FIRST_SURROGATE = 0xD800;
constexpr char32_t LAST_SURROGATE = 0xDFFF;
constexpr char32_t LAST_CODE = 0x10FFFF;

// The number of bytes the lead byte announces, 0 for a byte that cannot lead.
std::size_t SequenceLength(unsigned char lead) {
  for (std::size_t length = 1; length <= SEQUENCE_FORMS.size(); ++length) {
    const SequenceForm& form = SEQUENCE_FORMS[length - 1];
    if ((lead & form.leadMask) == form.leadBits) return length;
  }
  return 0;
}

}  // namespace

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = SequenceLength(lead);
    if (length == 0 || at + length > text.size()) return std::nullopt;
    const SequenceForm& form = SEQUENCE_FORMS[length - 1];
    char32_t code = lead & static_cast<unsigned char>(~form.leadMask);
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & CONTINUATION_MASK) != CONTINUATION_BITS) return std::nullopt;
      code = (code << BITS_PER_CONTINUATION) | (next & ~CONTINUATION_MASK);
    }
    if (code < form.smallest || code > LAST_CODE ||
        (code >= FIRST_SURROGATE && code <= LAST_SURROGATE)) {
      return std::nullopt;
    }
    characters += code;
    at += length;
  }
  return characters;
}

}  // namespace zg
