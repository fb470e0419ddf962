/*
 * Turns text from outside into a form fit for a message. Escaped takes one decoded piece off the
 * front at a time, and Quoted and Shown build on it. Shown copies a plain word as it is, since
 * that holds nothing to escape.
 */
#include "core/shown_value.h"

#include <algorithm>
#include <cstdio>

#include "devices/utf8.h"

namespace zg {
namespace {

constexpr char32_t FIRST_PRINTABLE = ' ';
constexpr char32_t DELETE_CODE = 0x7F;
constexpr char32_t LAST_C1_CONTROL = 0x9F;

bool IsControl(char32_t code) {
  return code < FIRST_PRINTABLE || (code >= DELETE_CODE && code <= LAST_C1_CONTROL);
}

std::string Code(const char* format, unsigned value) {
  char code[16];
  std::snprintf(code, sizeof code, format, value);
  return code;
}

}  // namespace

std::string Escaped(std::string_view text) {
  std::string shown;
  while (!text.empty()) {
    const Utf8Front front = DecodeUtf8Front(text);
    if (front.kind != Utf8Front::CHARACTER) {
      for (std::size_t i = 0; i < front.length; ++i) {
        shown += Code("<0x%02X>", static_cast<unsigned char>(text[i]));
      }
    } else if (IsControl(front.code)) {
      shown += Code("<U+%04X>", static_cast<unsigned>(front.code));
    } else {
      shown += text.substr(0, front.length);
    }
    text.remove_prefix(front.length);
  }
  return shown;
}

std::string Quoted(std::string_view text) { return "\"" + Escaped(text) + "\""; }

std::string Shown(std::string_view text) {
  const bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](char ch) {
    // A byte from 0x80 up fails one of the first two tests whether char is signed or not, so text
    // beyond ASCII is quoted.
    return ch > ' ' && ch < static_cast<char>(DELETE_CODE) && ch != '"';
  });
  return plain ? std::string(text) : Quoted(text);
}

}  // namespace zg
