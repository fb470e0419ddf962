#include "backends/terminal/key_decoder.h"

#include <array>

#include "devices/control_characters.h"
#include "devices/cp437.h"
#include "devices/device_failure.h"
#include "devices/utf8.h"

namespace zg {
namespace {

constexpr unsigned char CSI_INTRODUCER = '[';
constexpr unsigned char SS3_INTRODUCER = 'O';
// The Linux console sends F1-F5 as ESC [ [ A to ESC [ [ E.
constexpr unsigned char LINUX_FUNCTION_INTRODUCER = '[';
// A longer escape sequence is garbage, not a key still being typed.
constexpr std::size_t MAX_SEQUENCE_LENGTH = 16;

struct LetterKey {
  char final;
  ScanCode scanCode;
};

// ESC [ letter and ESC O letter (xterm's cursor and F1-F4 keys).
constexpr std::array<LetterKey, 10> LETTER_KEYS = {{
    {'A', SCAN_UP},
    {'B', SCAN_DOWN},
    {'C', SCAN_RIGHT},
    {'D', SCAN_LEFT},
    {'H', SCAN_HOME},
    {'F', SCAN_END},
    {'P', SCAN_F1},
    {'Q', SCAN_F2},
    {'R', SCAN_F3},
    {'S', SCAN_F4},
}};

constexpr std::array<LetterKey, 5> LINUX_FUNCTION_KEYS = {{
    {'A', SCAN_F1},
    {'B', SCAN_F2},
    {'C', SCAN_F3},
    {'D', SCAN_F4},
    {'E', SCAN_F5},
}};

struct NumberKey {
  int number;
  ScanCode scanCode;
};

// ESC [ number ~ (the vt220 editing keys and F1-F12 of xterm, rxvt and the console).
constexpr std::array<NumberKey, 20> TILDE_KEYS = {{
    {1, SCAN_HOME},      {2, SCAN_INSERT}, {3, SCAN_DELETE}, {4, SCAN_END},  {5, SCAN_PAGE_UP},
    {6, SCAN_PAGE_DOWN}, {7, SCAN_HOME},   {8, SCAN_END},    {11, SCAN_F1},  {12, SCAN_F2},
    {13, SCAN_F3},       {14, SCAN_F4},    {15, SCAN_F5},    {17, SCAN_F6},  {18, SCAN_F7},
    {19, SCAN_F8},       {20, SCAN_F9},    {21, SCAN_F10},   {23, SCAN_F11}, {24, SCAN_F12},
}};

// What the bytes at the front of the buffer make.
struct Decoded {
  enum Kind { KEY, NOTHING, UNFINISHED } kind;
  Key key;
  std::size_t length = 0;
};

Decoded Make(Key key, std::size_t length) { return {Decoded::KEY, std::move(key), length}; }
Decoded Unfinished() { return {Decoded::UNFINISHED, Key(), 0}; }

template <std::size_t N>
Decoded FromLetter(const std::array<LetterKey, N>& table, char final, std::size_t length) {
  for (const LetterKey& entry : table) {
    if (entry.final == final) return Make(ExtendedKey(entry.scanCode), length);
  }
  return Make(UnknownKey(), length);
}

// The first number of a parameter list such as "1;5".
int FirstParameter(std::string_view parameters) {
  int number = 0;
  for (char ch : parameters) {
    if (ch < '0' || ch > '9') break;
    number = number * 10 + (ch - '0');
  }
  return number;
}

Decoded FromTilde(std::string_view parameters, std::size_t length) {
  const int number = FirstParameter(parameters);
  for (const NumberKey& entry : TILDE_KEYS) {
    if (entry.number == number) return Make(ExtendedKey(entry.scanCode), length);
  }
  return Make(UnknownKey(), length);
}

bool IsParameterByte(unsigned char ch) { return ch >= 0x20 && ch <= 0x3F; }
bool IsFinalByte(unsigned char ch) { return ch >= 0x40 && ch <= 0x7E; }

// ESC [ parameters final; modifiers such as the 5 of ESC [ 1 ; 5 A are dropped.
Decoded DecodeCsi(std::string_view bytes) {
  const std::size_t start = 2;
  if (bytes.size() <= start) return Unfinished();
  if (static_cast<unsigned char>(bytes[start]) == LINUX_FUNCTION_INTRODUCER) {
    if (bytes.size() <= start + 1) return Unfinished();
    return FromLetter(LINUX_FUNCTION_KEYS, bytes[start + 1], start + 2);
  }
  for (std::size_t at = start; at < bytes.size(); ++at) {
    const auto ch = static_cast<unsigned char>(bytes[at]);
    if (IsFinalByte(ch)) {
      if (ch == '~') return FromTilde(bytes.substr(start, at - start), at + 1);
      return FromLetter(LETTER_KEYS, static_cast<char>(ch), at + 1);
    }
    if (!IsParameterByte(ch)) return Make(UnknownKey(), at);
    if (at + 1 >= MAX_SEQUENCE_LENGTH) return Make(UnknownKey(), at + 1);
  }
  return Unfinished();
}

Decoded DecodeEscape(std::string_view bytes) {
  if (bytes.size() < 2) return Unfinished();
  const auto introducer = static_cast<unsigned char>(bytes[1]);
  if (introducer == CSI_INTRODUCER) return DecodeCsi(bytes);
  if (introducer == SS3_INTRODUCER) {
    if (bytes.size() < 3) return Unfinished();
    return FromLetter(LETTER_KEYS, bytes[2], 3);
  }
  // ESC before an ordinary key (Alt+key): the Escape key, then that key.
  return Make(Key(1, control::ESCAPE), 1);
}

Key KeyForCodePoint(char32_t codePoint) {
  if (auto byte = Cp437FromUnicode(codePoint)) return Key(1, static_cast<char>(*byte));
  return UnknownKey();
}

// A character of two to four bytes; broken ones become one unknown key.
Decoded DecodeCharacter(std::string_view bytes) {
  const Utf8Front front = DecodeUtf8Front(bytes);
  if (front.kind == Utf8Front::UNFINISHED) return Unfinished();
  return Make(front.kind == Utf8Front::CHARACTER ? KeyForCodePoint(front.code) : UnknownKey(),
              front.length);
}

constexpr unsigned char FIRST_NON_ASCII = 0x80;

Decoded DecodeFront(std::string_view bytes, bool afterCarriageReturn) {
  const auto first = static_cast<unsigned char>(bytes[0]);
  if (first == control::CTRL_C) {
    throw DeviceFailure(EXIT_INTERRUPTED, "interrupted");
  }
  if (first == control::CARRIAGE_RETURN) return Make(Key(1, keys::ENTER), 1);
  // CR LF (a key script written on DOS or Windows) is one Enter, not two.
  if (first == control::LINE_FEED) {
    return afterCarriageReturn ? Decoded{Decoded::NOTHING, Key(), 1} : Make(Key(1, keys::ENTER), 1);
  }
  if (first == control::DELETE) return Make(Key(1, keys::BACKSPACE), 1);
  if (first == control::ESCAPE) return DecodeEscape(bytes);
  if (first >= FIRST_NON_ASCII) return DecodeCharacter(bytes);
  return Make(Key(1, static_cast<char>(first)), 1);
}

}  // namespace

Key UnknownKey() { return ExtendedKey(0); }

void KeyDecoder::Feed(std::string_view bytes) {
  buffer_ += bytes;
  flushing_ = false;
}

std::optional<Key> KeyDecoder::Next() {
  while (!buffer_.empty()) {
    Decoded decoded = DecodeFront(buffer_, afterCarriageReturn_);
    if (decoded.kind == Decoded::UNFINISHED) {
      if (!flushing_) return std::nullopt;
      // Cut short: an ESC on its own is Escape, a broken character is unknown.
      decoded = buffer_[0] == control::ESCAPE ? Make(Key(1, control::ESCAPE), 1)
                                              : Make(UnknownKey(), buffer_.size());
    }
    afterCarriageReturn_ = buffer_[0] == control::CARRIAGE_RETURN;
    buffer_.erase(0, decoded.length);
    if (decoded.kind == Decoded::KEY) return decoded.key;
  }
  return std::nullopt;
}

}  // namespace zg
