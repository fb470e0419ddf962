#pragma once
// A number's text in a small buffer of its own, so that formatting a number costs
// no allocation: every form the reports print fits into it.  The forms write
// through a cursor, into a NumberText or straight into room a caller owns (the
// printer's bytes), which spares the copy of a text made first.
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace zg {

// The most a form writes: "%", a sign, 16 digits, a point, "E-308" and three
// blanks make 27 characters, and the forms copy digits sixteen bytes at a time,
// which reaches up to 33 characters in.
inline constexpr std::size_t NUMBER_ROOM = 40;

// Characters written one after another from a start with NUMBER_ROOM bytes of room.
class TextCursor {
 public:
  explicit TextCursor(char* start) : start_(start), end_(start) {}
  void Append(char ch) { *end_++ = ch; }
  void Append(std::string_view piece) {
    if (piece.empty()) return;
    std::memcpy(end_, piece.data(), piece.size());
    end_ += piece.size();
  }
  // The free characters after the text, for writing in place; Grow then takes
  // the first `count` of them into the text.
  char* Room() { return end_; }
  void Grow(std::size_t count) { end_ += count; }
  std::size_t Size() const { return static_cast<std::size_t>(end_ - start_); }
  std::string_view View() const { return {start_, Size()}; }

 private:
  char* start_;
  char* end_;
};

// A form not yet written, for a writer that has it write its characters in place
// (Printer::WriteMade): at most MOST of them.
struct FormToWrite {
  static constexpr std::size_t MOST = NUMBER_ROOM;
  void (*form)(TextCursor& text, double value);
  double value;
  std::size_t WriteTo(char* at) const {
    TextCursor text(at);
    form(text, value);
    return text.Size();
  }
};

// A short text in a buffer of its own, ROOM bytes, written through a cursor.
template <std::size_t ROOM>
class SmallText {
 public:
  static constexpr std::size_t CAPACITY = ROOM;

  // The text `write(cursor)` writes, which must leave NUMBER_ROOM bytes behind
  // the start of each form it writes.
  template <typename Write>
  static SmallText Made(const Write& write) {
    SmallText text;
    TextCursor cursor(text.text_.data());
    write(cursor);
    text.length_ = cursor.Size();
    return text;
  }
  std::size_t Size() const { return length_; }
  std::string_view View() const { return {text_.data(), length_}; }
  operator std::string_view() const { return View(); }  // NOLINT(google-explicit-constructor)
  std::string String() const { return std::string(View()); }

  friend bool operator==(const SmallText& text, std::string_view other) {
    return text.View() == other;
  }

 private:
  std::array<char, CAPACITY> text_{};
  std::size_t length_ = 0;
};

using NumberText = SmallText<NUMBER_ROOM>;

}  // namespace zg
